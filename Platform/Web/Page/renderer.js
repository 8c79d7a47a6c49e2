// Mirrors the engine's widget tree into the page. Hidden widgets are not in the DOM at all.

import { viewClassOf } from "./views.js";

// Drawing a page of rows corrects the guess at its height, which may bring another into view.
const MOST_LAYOUT_PASSES = 6;

export class Renderer {
  /** The lists that are on the page. */
  lists = new Set();

  #game;
  #container;
  #roots = [];
  #views = new Map();
  #scrolls = new Map();
  #topWindow;
  #viewMoved = false;

  /** `send` runs an input on the game, and sees to it that a frame follows. */
  constructor(game, container, send) {
    this.#game = game;
    this.#container = container;
    this.send = send;
    const viewMoved = () => send(() => (this.#viewMoved = true));
    container.addEventListener("scroll", viewMoved, { capture: true, passive: true });
    addEventListener("resize", viewMoved);
  }

  render() {
    const revision = this.#game.revision();
    const redrawn = revision !== this.#roots[0]?.revision;
    if (redrawn) {
      this.#roots = this.reconcile(this.#container, this.#roots, [[this.#game.root(), revision]]);
      this.#followTopWindow();
    } else if (!this.#viewMoved) {
      return;
    }
    this.#viewMoved = false;
    // A frame that answers an input draws only the rows in view, so that it is shown sooner; those just beyond
    // follow in the next frame.
    this.#settleScrolling(redrawn ? 0 : undefined);
  }

  /** The id of the widget that an element draws; 0 for any other element. */
  idOf(element) {
    return [...this.#views.values()].find((view) => view.element === element)?.id ?? 0;
  }

  /** Makes `parent` hold the wanted widgets, given as pairs of id and revision, and answers their views. */
  reconcile(parent, oldViews, wanted) {
    const wantedIds = new Set(wanted.map(([id]) => id));
    for (const view of oldViews.filter(({ id }) => !wantedIds.has(id))) {
      view.element.remove();
      this.release(view);
    }
    let next = parent.firstChild;
    return wanted.map(([id, revision]) => {
      const view = this.#current(id, revision);
      if (view.element === next) next = next.nextSibling;
      else parent.insertBefore(view.element, next);
      return view;
    });
  }

  /** The list's rows from `from` up to `to`, as pairs of id and revision; the game makes them if need be. */
  rowsOf(id, from, to) {
    return JSON.parse(this.#game.rows(id, from, to));
  }

  release(view) {
    view.release();
    this.#views.delete(view.id);
  }

  scrollAfterDrawing(element, toEnd) {
    this.#scrolls.set(element, toEnd);
  }

  #current(id, revision) {
    let view = this.#views.get(id);
    if (view?.revision === revision) return view;
    const widget = JSON.parse(this.#game.describe(id));
    if (!view) this.#views.set(id, (view = new (viewClassOf(widget))(this, id)));
    view.revision = revision;
    view.update(widget);
    return view;
  }

  // The engine already drops input under the topmost window; this keeps the keyboard and screen readers out too.
  #followTopWindow() {
    const top = this.#views.get(this.#game.topWindow())?.element;
    if (top === this.#topWindow) return;
    if (this.#topWindow?.contains(document.activeElement)) this.#topWindow.lastFocus = document.activeElement;
    for (const element of this.#container.querySelectorAll(".window")) element.inert = element !== top;
    this.#topWindow = top;
    // Going back to a field would bring the phone's keyboard up again.
    const focus = top?.lastFocus?.isConnected && top.lastFocus.matches("button") ? top.lastFocus : top;
    focus?.focus({ preventScroll: true });
  }

  #settleScrolling(nearBy) {
    for (let pass = 0, moved = true; moved && pass < MOST_LAYOUT_PASSES; ++pass) {
      for (const [element, toEnd] of this.#scrolls) element.scrollTop = toEnd ? element.scrollHeight : 0;
      moved = [...this.lists].filter((list) => list.followView(nearBy)).length > 0;
    }
    this.#scrolls.clear();
    if ([...this.lists].some((list) => list.beyondView)) this.send(() => (this.#viewMoved = true));
  }
}
