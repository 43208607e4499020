import { act, render } from "@testing-library/react";
import { useEffect, useState } from "react";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { FOCUS_ROW_HIGHLIGHT_CLASS, useFocusEntity } from "../useFocusEntity";

function ShotList({ renderAfterMs }: { renderAfterMs: number | null }) {
  useFocusEntity(["shot", "scene"]);
  const [shown, setShown] = useState(false);
  useEffect(() => {
    if (renderAfterMs === null) return;
    const timer = window.setTimeout(() => setShown(true), renderAfterMs);
    return () => window.clearTimeout(timer);
  }, [renderAfterMs]);
  return shown ? (
    <div role="table">
      <div role="row" data-testid="row">
        <div role="cell" data-shot-id="S">
          Shot S
        </div>
      </div>
    </div>
  ) : null;
}

function start(url: string, renderAfterMs: number | null) {
  const router = createMemoryRouter([{ path: "/project/:id/shotlist", element: <ShotList renderAfterMs={renderAfterMs} /> }], {
    initialEntries: [url],
  });
  const view = render(<RouterProvider router={router} />);
  return { router, view };
}

const search = (router: ReturnType<typeof createMemoryRouter>) => router.state.location.search;

describe("useFocusEntity", () => {
  const scrolled = vi.fn();
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "requestAnimationFrame", "cancelAnimationFrame", "performance"] });
    Element.prototype.scrollIntoView = scrolled;
  });
  afterEach(() => {
    vi.useRealTimers();
    scrolled.mockReset();
  });

  it("finds a row that renders late, centres it, drops the focus parameters and flashes the row", async () => {
    const { router, view } = start("/project/P/shotlist?view=cards&focusType=shot&focusId=S", 3_000);
    await act(async () => vi.advanceTimersByTimeAsync(3_000));
    expect(scrolled).not.toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTimeAsync(300));
    expect(scrolled).toHaveBeenCalledWith({ block: "center", behavior: "smooth" });
    expect(search(router)).toBe("?view=cards");
    await act(async () => vi.advanceTimersByTimeAsync(200));
    const row = view.getByTestId("row");
    expect(row).toHaveClass(FOCUS_ROW_HIGHLIGHT_CLASS);
    await act(async () => vi.advanceTimersByTimeAsync(2_600));
    expect(row).not.toHaveClass(FOCUS_ROW_HIGHLIGHT_CLASS);
  });

  it("gives up after four seconds and leaves the parameters in place", async () => {
    const { router } = start("/project/P/shotlist?focusType=shot&focusId=S", null);
    await act(async () => vi.advanceTimersByTimeAsync(5_000));
    expect(scrolled).not.toHaveBeenCalled();
    expect(search(router)).toBe("?focusType=shot&focusId=S");
  });

  it("ignores a record type the page does not list", async () => {
    const { router } = start("/project/P/shotlist?focusType=task&focusId=S", 0);
    await act(async () => vi.advanceTimersByTimeAsync(1_000));
    expect(scrolled).not.toHaveBeenCalled();
    expect(search(router)).toBe("?focusType=task&focusId=S");
  });
});
