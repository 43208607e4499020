import { describe, expect, it } from "vitest";

import { isDeadClickTarget } from "../deadClick";
import { StruggleDetector } from "../struggleDetector";

describe("which clicks may hit nothing", () => {
  document.body.innerHTML = `
    <main id="empty"><p id="text">Words</p>
      <button id="button"><span id="in-button">Save</span></button>
      <a id="link" href="/x">Go</a><div id="tab" tabindex="0">Tab</div><div id="role" role="button">Role</div>
      <canvas id="canvas"></canvas>
      <div class="tl-container"><div id="board"><svg><rect id="shape"/></svg></div></div>
      <div data-canvas-surface><div id="diagram">plan</div></div>
    </main>`;
  it.each([
    ["empty space", "empty", true],
    ["plain text", "text", true],
    ["a button's label", "in-button", false],
    ["a link", "link", false],
    ["an element with a tab index", "tab", false],
    ["an element with the button role", "role", false],
    ["a canvas", "canvas", false],
    ["the canvas kit's board", "board", false],
    ["a shape on the board", "shape", false],
    ["a marked drawing surface", "diagram", false],
  ])("%s: %s", (_, id, expected) => {
    expect(isDeadClickTarget(document.getElementById(id))).toBe(expected);
  });
});

// A detector on the shot list since t = 0; times are milliseconds of a clock the test holds.
function onShotList(): StruggleDetector {
  const detector = new StruggleDetector();
  detector.setLocation("/project/p/shotlist", "shotlist", 0);
  return detector;
}

describe("struggle triggers", () => {
  it("three separate clicks on empty space are dead clicks", () => {
    const detector = onShotList();
    detector.noteDeadClickCandidate(10, 10, 20_000);
    detector.noteDeadClickCandidate(200, 10, 22_000);
    detector.noteDeadClickCandidate(400, 300, 24_000);
    expect(detector.evaluate(24_500)).toBeNull();
    expect(detector.evaluate(25_100)).toBe("dead_clicks");
  });

  it("three rapid clicks on one spot are one rage cluster and do not count", () => {
    const detector = onShotList();
    for (const at of [20_000, 20_300, 20_600]) detector.noteDeadClickCandidate(50, 50, at);
    detector.noteDeadClickCandidate(300, 300, 23_000);
    detector.noteDeadClickCandidate(600, 600, 25_000);
    expect(detector.evaluate(27_000)).toBeNull();
  });

  it("a click just after a drag ends is not a dead click", () => {
    const detector = onShotList();
    for (const [x, at] of [
      [10, 20_000],
      [200, 22_000],
    ] as const)
      detector.noteDeadClickCandidate(x, 10, at);
    detector.noteDragEnded(23_800);
    detector.noteDeadClickCandidate(400, 10, 24_000);
    expect(detector.evaluate(26_000)).toBeNull();
  });

  it("saving clears the wander: route changes before a save do not count", () => {
    const detector = onShotList();
    for (const at of [1000, 2000, 3000]) detector.noteRouteChange(at);
    detector.noteMutationSuccess(4000);
    expect(detector.evaluate(5000)).toBeNull();
    for (const at of [6000, 7000]) detector.noteRouteChange(at);
    expect(detector.evaluate(8000)).toBeNull();
    detector.noteRouteChange(9000);
    expect(detector.evaluate(9500)).toBe("route_wander");
  });

  it("opening and closing the same panel twice without using it is a panel loop", () => {
    const detector = onShotList();
    detector.notePanelOpened("gear insights", 1000);
    detector.notePanelClosed("gear insights", 1400);
    detector.notePanelOpened("gear insights", 2000);
    detector.notePanelClosed("gear insights", 2100);
    expect(detector.evaluate(3000)).toBeNull();
    detector.notePanelOpened("gear insights", 4000);
    detector.notePanelClosed("gear insights", 4500);
    expect(detector.evaluate(5000)).toBe("panel_loop");
    detector.notePanelInteraction("gear insights");
    expect(detector.evaluate(5000)).toBeNull();
  });

  it("moving to another page forgets the clicks", () => {
    const detector = onShotList();
    for (const [x, at] of [
      [10, 20_000],
      [200, 22_000],
      [400, 24_000],
    ] as const)
      detector.noteDeadClickCandidate(x, 10, at);
    detector.setLocation("/project/p/gear", "gear", 24_500);
    expect(detector.evaluate(26_000)).toBeNull();
  });
});
