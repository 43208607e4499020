import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import { Outlet, createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { BarControlsProvider } from "@/components/frame/BarControls";
import { PageDrawersProvider } from "@/components/frame/PageDrawers";
import { TopbarBreadcrumbProvider } from "@/components/frame/TopbarBreadcrumb";
import { DesktopTabsProvider, useDesktopTabs, type DesktopTabsContextValue } from "../../tabs/DesktopTabsProvider";
import PaneKeepAliveHost from "../PaneKeepAliveHost";

let tabs: DesktopTabsContextValue | null = null;

// The divider's panel group measures itself; the test's document has no layout to measure.
class StillResizeObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}
globalThis.ResizeObserver ??= StillResizeObserver as unknown as typeof ResizeObserver;

function Probe() {
  tabs = useDesktopTabs();
  return null;
}

function start(url: string) {
  const router = createMemoryRouter(
    [
      {
        element: (
          <DesktopTabsProvider>
            <Probe />
            <Outlet />
          </DesktopTabsProvider>
        ),
        children: [{ path: "/project/:id/*", element: <PaneKeepAliveHost /> }],
      },
    ],
    { initialEntries: [url] },
  );
  render(
    <QueryClientProvider client={new QueryClient()}>
      <BarControlsProvider>
        <PageDrawersProvider>
          <TopbarBreadcrumbProvider>
            <RouterProvider router={router} />
          </TopbarBreadcrumbProvider>
        </PageDrawersProvider>
      </BarControlsProvider>
    </QueryClientProvider>,
  );
  return router;
}

const pane = (key: string) => document.querySelector<HTMLElement>(`[data-spike-pane="${key}"]`);

describe("keep-alive host", () => {
  beforeEach(() => localStorage.setItem("ff:desktop-keepalive", "1"));
  afterEach(() => {
    localStorage.clear();
    tabs = null;
  });

  it("shows a page again in the same pane it left, hidden meanwhile with its own location", async () => {
    const router = start("/project/P/schedule?view=week");
    await waitFor(() => expect(pane("schedule")).not.toBeNull());
    const schedule = pane("schedule");
    await act(() => router.navigate("/project/P/gear"));
    await waitFor(() => expect(pane("gear")?.dataset.spikeVisible).toBe("1"));
    expect(pane("schedule")).toBe(schedule);
    expect(schedule?.dataset.spikeVisible).toBe("0");
    expect(schedule?.inert).toBe(true);
    expect(document.querySelector('[data-spike-pane-loc="schedule"]')?.getAttribute("data-loc")).toBe("/project/P/schedule");
    await act(() => router.navigate("/project/P/schedule?view=week"));
    await waitFor(() => expect(pane("schedule")?.dataset.spikeVisible).toBe("1"));
    expect(pane("schedule")).toBe(schedule);
  });

  it("unmounts a page whose tab was closed, and mounts it afresh when it is opened again", async () => {
    const router = start("/project/P/gear");
    await waitFor(() => expect(pane("gear")).not.toBeNull());
    const gear = pane("gear");
    await act(() => router.navigate("/project/P/shotlist"));
    await act(async () => tabs?.close("P", "gear"));
    await waitFor(() => expect(pane("gear")).toBeNull());
    await act(() => router.navigate("/project/P/gear"));
    await waitFor(() => expect(pane("gear")).not.toBeNull());
    expect(pane("gear")).not.toBe(gear);
  });

  it("shows both sides of a split, veils the unfocused one and focuses it on a press", async () => {
    const router = start("/project/P/shotlist");
    await waitFor(() => expect(pane("shotlist")).not.toBeNull());
    await act(async () => tabs?.openSplitSides("P", "shotlist", "gear", "left"));
    await waitFor(() => expect(screen.getByTestId("split-pane-right")).toHaveAttribute("data-pane-slot", "gear"));
    expect(screen.getByTestId("split-pane-left")).toHaveAttribute("data-focused", "1");
    expect(screen.getByTestId("split-pane-veil-right")).toBeInTheDocument();
    expect(pane("gear")?.dataset.spikeActive).toBe("0");
    await act(async () => {
      screen.getByTestId("split-pane-right").dispatchEvent(new PointerEvent("pointerdown", { bubbles: true }));
    });
    await waitFor(() => expect(router.state.location.pathname).toBe("/project/P/gear"));
    expect(screen.getByTestId("split-pane-right")).toHaveAttribute("data-focused", "1");
    expect(screen.queryByTestId("split-pane-veil-right")).toBeNull();
  });
});
