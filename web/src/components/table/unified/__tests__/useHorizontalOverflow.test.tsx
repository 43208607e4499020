import { act, render } from "@testing-library/react";
import { useRef, type ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { useHorizontalOverflow } from "../useHorizontalOverflow";

// A resize observer the test reports through, as the browser does after its own layout.
const observed = new Set<Element>();
let report: () => void = () => undefined;

beforeEach(() => {
  vi.stubGlobal(
    "ResizeObserver",
    class {
      constructor(callback: ResizeObserverCallback) {
        report = () => callback([], this as unknown as ResizeObserver);
      }
      observe(target: Element) {
        observed.add(target);
      }
      disconnect() {
        observed.clear();
      }
    },
  );
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  observed.clear();
});

let shown: ReturnType<typeof useHorizontalOverflow>["overflow"] | null = null;

function Strip({ children }: { children: ReactNode }) {
  const area = useRef<HTMLDivElement>(null);
  shown = useHorizontalOverflow(area).overflow;
  return (
    <div ref={area} data-testid="strip">
      {children}
    </div>
  );
}

describe("following a strip's sideways overflow", () => {
  it("measures when the browser reports sizes, not on every change inside the strip", async () => {
    const reads = vi.fn(() => 900);
    const strip = (element: HTMLElement) => element.dataset.testid === "strip";
    vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockImplementation(function (this: HTMLElement) {
      return strip(this) ? reads() : 0;
    });
    vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockImplementation(function (this: HTMLElement) {
      return strip(this) ? 300 : 0;
    });
    const { rerender } = render(
      <Strip>
        <span>
          <b>first</b>
        </span>
      </Strip>,
    );
    expect(reads).not.toHaveBeenCalled();

    act(() => report());
    expect(shown).toEqual({ overflows: true, canScrollLeft: false, canScrollRight: true });

    // Elements deep inside change: the children's sizes are the observer's to report.
    reads.mockClear();
    rerender(
      <Strip>
        <span>
          <em>second</em>
        </span>
      </Strip>,
    );
    await act(() => Promise.resolve());
    expect(reads).not.toHaveBeenCalled();

    // A new child is observed too.
    rerender(
      <Strip>
        <span>
          <em>second</em>
        </span>
        <i>added</i>
      </Strip>,
    );
    await act(() => Promise.resolve());
    expect([...observed].map((element) => element.tagName)).toEqual(["DIV", "SPAN", "I"]);
  });
});
