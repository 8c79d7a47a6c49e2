// The phone's Back gesture, its on-screen keyboard, and a real keyboard.

/**
 * Back closes one window at a time instead of leaving the game. Browsers skip history entries made without a tap,
 * so the entries are laid in while windows are being opened, not after each Back.
 */
export function followBack(send) {
  const entries = () => history.state ?? 0;
  let before = entries();
  addEventListener("popstate", () => {
    if (entries() < before) send((game) => game.back());
    before = entries();
  });
  addEventListener("click", () =>
    send((game) => {
      while (entries() < game.openWindows()) history.pushState((before = entries() + 1), "");
    }),
  );
}

export function followKeyboard(send, renderer) {
  addEventListener("keydown", (event) => {
    if (event.isComposing || event.repeat || event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.key === "Escape") {
      send((game) => game.back());
    } else if (/^[a-z]$/i.test(event.key)) {
      send((game) => game.pressKey(event.key.toUpperCase().charCodeAt(0), renderer.idOf(document.activeElement)));
    }
  });

  // The on-screen keyboard shrinks the page, which may push the field out of sight.
  visualViewport.addEventListener("resize", () => {
    if (document.activeElement?.matches("input")) document.activeElement.scrollIntoView({ block: "nearest" });
  });
}
