// A view draws one widget. `update` is given the widget's description (see `Describe.cpp`) whenever the widget or
// one inside it has changed, and touches the DOM only where it differs.

const ROWS_PER_PAGE = 8;
const FIRST_GUESS_AT_ROW_HEIGHT = 52;
const DRAWN_BEYOND_VIEW = 120;

function create(tag, properties) {
  return Object.assign(document.createElement(tag), properties);
}

function setAttribute(element, name, value) {
  const text = value === "" || value === undefined ? null : String(value);
  if (element.getAttribute(name) === text) return;
  if (text === null) element.removeAttribute(name);
  else element.setAttribute(name, text);
}

class View {
  constructor(renderer, id, element) {
    this.renderer = renderer;
    this.id = id;
    this.element = element;
    this.children = [];
  }

  update(widget) {
    setAttribute(this.element, "class", `${widget.kind} ${widget.style}`.trim());
    if (widget.weight !== (this.weight ?? 0)) this.element.style.flex = `${(this.weight = widget.weight)} 1 0`;
    this.draw(widget);
  }

  draw(widget) {
    setAttribute(this.element, "aria-label", widget.label);
    this.children = this.renderer.reconcile(this.element, this.children, widget.children);
  }

  release() {
    for (const child of this.children) this.renderer.release(child);
  }
}

class Box extends View {
  constructor(renderer, id) {
    super(renderer, id, create("div"));
  }

  draw(widget) {
    setAttribute(this.element, "role", widget.style === "toasts" ? "status" : widget.label && "group");
    super.draw(widget);
  }
}

class Window extends View {
  constructor(renderer, id) {
    super(renderer, id, create("section", { tabIndex: -1 }));
  }

  draw(widget) {
    setAttribute(this.element, "role", widget.style.includes("screen") ? "" : "dialog");
    super.draw(widget);
  }
}

class Button extends View {
  constructor(renderer, id) {
    super(renderer, id, create("button", { onclick: () => renderer.send((game) => game.tap(id)) }));
  }
}

/** A faction's colour, darkened until it can be read on silk. */
function ink([red, green, blue]) {
  const linear = (channel) => channel ** 2.2;
  const luminance = 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
  const scale = 255 * Math.min(1, (0.11 / luminance) ** (1 / 2.2));
  return `rgb(${red * scale} ${green * scale} ${blue * scale})`;
}

class Text extends View {
  constructor(renderer, id) {
    super(renderer, id, create("span"));
  }

  draw({ runs, color, style }) {
    const isTitle = style === "title";
    setAttribute(this.element, "role", isTitle ? "heading" : "");
    setAttribute(this.element, "aria-level", isTitle ? 1 : "");
    // The stylesheet sizes a banner's characters by their number.
    if (style === "flag") setAttribute(this.element, "data-length", [...(runs[0]?.[0] ?? "")].length);
    if (color) this.element.style.color = ink(color);
    this.element.replaceChildren(...runs.map(([text, black]) => (black ? create("b", { textContent: text }) : text)));
  }
}

class Field extends View {
  #composing = false;

  constructor(renderer, id) {
    super(renderer, id, create("input", { autocomplete: "off", spellcheck: false, enterKeyHint: "done" }));
    const input = this.element;
    const send = () => renderer.send((game) => game.edit(id, input.value) || this.#showText());
    input.autocapitalize = "none";
    input.addEventListener("input", send);
    input.addEventListener("compositionstart", () => (this.#composing = true));
    input.addEventListener("compositionend", () => {
      this.#composing = false;
      send();
    });
    input.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing) input.blur();
    });
  }

  draw({ label, hint, numeric, text }) {
    setAttribute(this.element, "aria-label", label);
    setAttribute(this.element, "placeholder", hint);
    setAttribute(this.element, "inputmode", numeric ? "numeric" : "");
    this.text = text;
    this.#showText();
  }

  // Rewriting a field would end its input method's composition.
  #showText() {
    if (!this.#composing && this.element.value !== this.text) this.element.value = this.text;
  }
}

class Dropdown extends View {
  constructor(renderer, id) {
    super(renderer, id, create("select"));
    const select = this.element;
    select.onchange = () =>
      renderer.send((game) => game.choose(id, select.selectedIndex) || (select.selectedIndex = this.value));
  }

  draw({ label, options, value }) {
    setAttribute(this.element, "aria-label", label);
    if (String(options) !== this.options) this.element.replaceChildren(...options.map((text) => new Option(text)));
    this.options = String(options);
    this.element.selectedIndex = this.value = value;
  }
}

/** A dropdown with all its options in sight. */
class Tabs extends View {
  constructor(renderer, id) {
    super(renderer, id, create("div"));
    this.element.setAttribute("role", "group");
  }

  draw({ label, options, value }) {
    setAttribute(this.element, "aria-label", label);
    options.forEach((text, index) => {
      const onclick = () => this.renderer.send((game) => game.choose(this.id, index));
      const tab =
        this.element.children[index] ??
        this.element.appendChild(create("button", { className: "button", textContent: text, onclick }));
      setAttribute(tab, "aria-pressed", index === value);
    });
  }
}

class Slider extends View {
  constructor(renderer, id) {
    super(renderer, id, create("input", { type: "range", step: "any" }));
    this.element.oninput = () => renderer.send((game) => game.slide(id, this.element.valueAsNumber));
  }

  draw({ label, min, max, value }) {
    setAttribute(this.element, "aria-label", label);
    setAttribute(this.element, "min", min);
    setAttribute(this.element, "max", max);
    this.element.value = value;
  }
}

class Bar extends View {
  constructor(renderer, id) {
    super(renderer, id, create("progress"));
  }

  draw({ label, min, max, value }) {
    setAttribute(this.element, "aria-label", label || "进度");
    setAttribute(this.element, "value", max > min ? (value - min) / (max - min) : 1);
  }
}

class Scroll extends View {
  #request = 0;

  constructor(renderer, id) {
    super(renderer, id, create("div", { tabIndex: 0 }));
    this.element.setAttribute("role", "group");
  }

  draw(widget) {
    super.draw(widget);
    if (widget.request !== this.#request) this.renderer.scrollAfterDrawing(this.element, widget.toEnd);
    this.#request = widget.request;
  }
}

/**
 * Rows are drawn a page at a time, and only while the page is in view; the game makes a row only when it is first
 * asked for. Any other page is an empty box of the height that it had or is likely to have, so the scroll position
 * outlives a rebuild.
 */
class List extends View {
  #pages = [];
  #rowHeight = FIRST_GUESS_AT_ROW_HEIGHT;
  #emptyNote = create("p", { className: "empty" });

  constructor(renderer, id) {
    super(renderer, id, create("div"));
    renderer.lists.add(this);
  }

  draw({ rows, emptyText }) {
    // A list drawn for the first time starts at the top of its view, so its first page is drawn at once rather than
    // after the page has been laid out once more to find that out.
    const isNew = this.#pages.length === 0 && !this.drawn;
    this.drawn = true;
    const count = Math.ceil(rows / ROWS_PER_PAGE);
    for (const page of this.#pages.splice(count)) {
      this.#empty(page);
      page.element.remove();
    }
    while (this.#pages.length < count) {
      this.#pages.push({ element: this.element.appendChild(create("div")), views: [] });
    }
    this.#pages.forEach((page, index) => {
      const size = Math.min(ROWS_PER_PAGE, rows - index * ROWS_PER_PAGE);
      if (size !== page.size) page.height = undefined;
      Object.assign(page, { from: index * ROWS_PER_PAGE, size });
      if (page.views.length || (isNew && index === 0)) this.#fill(page);
      else this.#reserve(page);
    });
    if (count === 0 && emptyText) this.element.append(Object.assign(this.#emptyNote, { textContent: emptyText }));
    else this.#emptyNote.remove();
  }

  /**
   * Draws the pages that are within `nearBy` pixels of the view and drops those that have left it; true if that
   * changed anything. Afterwards `beyondView` tells whether pages just beyond the view are still to be drawn.
   */
  followView(nearBy = DRAWN_BEYOND_VIEW) {
    const view = this.element.closest(".scroll").getBoundingClientRect();
    const boxes = this.#pages.map((page) => page.element.getBoundingClientRect());
    const within = (box, margin) => box.bottom > view.top - margin && box.top < view.bottom + margin;
    let changed = false;
    this.beyondView = false;
    this.#pages.forEach((page, index) => {
      const box = boxes[index];
      if (page.views.length) {
        page.height = box.height;
        this.#rowHeight = box.height / page.size;
        if (!within(box, view.height)) this.#empty(page);
      } else if (within(box, nearBy)) {
        this.#fill(page);
        changed = true;
      } else if (within(box, DRAWN_BEYOND_VIEW)) {
        this.beyondView = true;
      }
    });
    return changed;
  }

  release() {
    for (const page of this.#pages) this.#empty(page);
    this.renderer.lists.delete(this);
  }

  #fill(page) {
    const rows = this.renderer.rowsOf(this.id, page.from, page.from + page.size);
    page.views = this.renderer.reconcile(page.element, page.views, rows);
    setAttribute(page.element, "style", "");
  }

  #empty(page) {
    page.views = this.renderer.reconcile(page.element, page.views, []);
    this.#reserve(page);
  }

  #reserve(page) {
    page.height ??= page.size * this.#rowHeight;
    setAttribute(page.element, "style", `height:${page.height}px`);
  }
}

export function viewClassOf({ kind, style, adjustable }) {
  if (kind === "dropdown") return style === "tabs" ? Tabs : Dropdown;
  if (kind === "slider") return adjustable ? Slider : Bar;
  return { box: Box, window: Window, button: Button, text: Text, field: Field, scroll: Scroll, list: List }[kind];
}
