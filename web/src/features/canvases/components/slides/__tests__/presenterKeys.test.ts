import { describe, expect, it } from "vitest";

import { presenterKeyAction } from "../presenterKeys";

function element(html: string): Element {
  const host = document.createElement("div");
  host.innerHTML = html;
  document.body.appendChild(host);
  return host.querySelector("[data-target]")!;
}

describe("presenterKeyAction", () => {
  it.each([
    ["ArrowRight", "<div data-target></div>", "next"],
    [" ", "<div data-target></div>", "next"],
    ["ArrowLeft", "<div data-target></div>", "previous"],
    ["Escape", "<div data-target></div>", "exit"],
    ["Enter", "<div data-target></div>", null],
    ["ArrowRight", "<input data-target />", null],
    ["Escape", "<textarea data-target></textarea>", null],
    ["ArrowLeft", '<div contenteditable="true" data-target></div>', null],
    [" ", '<div data-reelmark-playback="true"><button data-target></button></div>', null],
    ["ArrowRight", '<div data-reelmark-playback="true"><button data-target></button></div>', "next"],
  ])("%j on %s", (key, html, expected) => {
    expect(presenterKeyAction(key, element(html))).toBe(expected);
  });

  it("drives the show from keys sent to the window itself", () => {
    expect(presenterKeyAction("ArrowRight", window)).toBe("next");
  });
});
