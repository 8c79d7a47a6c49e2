// The screen that stands in for the game while it loads, and after it has failed or ended.

window.notice = (function () {
  var screen = document.getElementById("notice");
  var bar = screen.querySelector("progress");

  function end(message) {
    document.getElementById("game").hidden = true;
    screen.hidden = false;
    bar.hidden = true;
    screen.querySelector("p").textContent = message;
    screen.querySelector("a").hidden = false;
  }

  function loadFailed() {
    end("游戏载入失败。请检查网络，或换用较新的浏览器。");
  }

  window.addEventListener("error", loadFailed);

  return {
    end: end,
    loadFailed: loadFailed,
    progress: function (fraction) {
      bar.value = fraction;
    },
    loaded: function () {
      window.removeEventListener("error", loadFailed);
      screen.hidden = true;
    },
  };
})();
