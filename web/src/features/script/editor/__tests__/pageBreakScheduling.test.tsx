import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { PageBreakController } from "../pageLayout/PageBreakController";
import { block, headlessEditor } from "./headlessEditor";

// The layout runs in an animation frame; the frames asked for are held here and run by the test.
let frames: FrameRequestCallback[] = [];
let observers: { report: ResizeObserverCallback; targets: Element[] }[] = [];
const fonts = new EventTarget();

beforeEach(() => {
  frames = [];
  observers = [];
  vi.spyOn(window, "requestAnimationFrame").mockImplementation((callback) => frames.push(callback));
  vi.spyOn(window, "cancelAnimationFrame").mockImplementation(() => undefined);
  vi.stubGlobal(
    "ResizeObserver",
    class {
      entry: { report: ResizeObserverCallback; targets: Element[] };
      constructor(report: ResizeObserverCallback) {
        this.entry = { report, targets: [] };
        observers.push(this.entry);
      }
      observe(target: Element) {
        this.entry.targets.push(target);
      }
      disconnect() {}
    },
  );
  Object.defineProperty(document, "fonts", { configurable: true, value: fonts });
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  Reflect.deleteProperty(document, "fonts");
  document.body.replaceChildren();
});

function runFrames(): number {
  const due = frames;
  frames = [];
  due.forEach((callback) => callback(performance.now()));
  return due.length;
}

// Every observed element reported at the width, at a height of its own.
function resize(width: number, height: number) {
  const [observer] = observers;
  const entries = observer!.targets.map((target) => ({ target, contentRect: { width, height } }) as unknown as ResizeObserverEntry);
  act(() => observer!.report(entries, {} as ResizeObserver));
}

function mount() {
  const editor = headlessEditor([block("sceneHeading", "INT. HOUSE - DAY"), block("action", "Rain.")]);
  const page = editor.view.dom.parentElement!;
  render(
    <PageBreakController editorElement={page} pageSize="letter" zoom={1} editor={editor} includeContd includeContinuedScenes={false} />,
  );
  runFrames();
  resize(816, 1200);
  runFrames();
}

describe("when the page layout runs again", () => {
  it("does not run for a page that only grew or shrank, as the page breaks themselves make it", () => {
    mount();
    resize(816, 1400);
    expect(runFrames()).toBe(0);
  });

  it("runs for a new width, which wraps the lines anew", () => {
    mount();
    resize(700, 1400);
    expect(runFrames()).toBe(1);
  });

  it("runs when a font has loaded", () => {
    mount();
    act(() => void fonts.dispatchEvent(new Event("loadingdone")));
    expect(runFrames()).toBe(1);
  });
});
