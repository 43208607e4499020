import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Outlet, createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { DesktopTabsProvider, useDesktopTabs, type DesktopTabsContextValue } from "../../DesktopTabsProvider";
import { TabContextMenu } from "../TabContextMenu";
import { OPEN_THIS_PROJECT_TO_SPLIT } from "../splitTexts";

let tabs: DesktopTabsContextValue | null = null;

function OtherProjectsTab() {
  tabs = useDesktopTabs();
  return (
    <TabContextMenu group={{ kind: "project", projectId: "B" }} tabKey="gear" onClose={() => undefined}>
      <button type="button">Gear of B</button>
    </TabContextMenu>
  );
}

function start() {
  const router = createMemoryRouter(
    [
      {
        element: (
          <DesktopTabsProvider>
            <Outlet />
          </DesktopTabsProvider>
        ),
        children: [{ path: "/project/:id/*", element: <OtherProjectsTab /> }],
      },
    ],
    { initialEntries: ["/project/B/gear"] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

describe("tab menu of another project's tab", () => {
  beforeEach(() => localStorage.setItem("ff:desktop-keepalive", "1"));
  afterEach(() => {
    localStorage.clear();
    tabs = null;
  });

  it("refuses the active project's open split and says why", async () => {
    const router = start();
    await act(() => router.navigate("/project/A/shotlist"));
    await act(async () => tabs?.openSplitSides("A", "shotlist", "overview", "left"));
    const before = tabs?.splitFor("A");
    expect(before).toMatchObject({ leftKey: "shotlist", rightKey: "overview" });

    fireEvent.contextMenu(screen.getByRole("button", { name: "Gear of B" }));
    const left = await screen.findByTestId("tab-menu-split-left-gear");
    expect(left).toHaveTextContent("Show in left pane");
    expect(left).toHaveAttribute("aria-disabled", "true");
    expect(screen.getByTestId("tab-menu-split-right-gear")).toHaveAttribute("aria-disabled", "true");
    expect(screen.getByTestId("tab-menu-refusal-gear")).toHaveTextContent(OPEN_THIS_PROJECT_TO_SPLIT);

    await userEvent.click(left, { pointerEventsCheck: 0 });
    await waitFor(() => expect(tabs?.splitFor("A")).toEqual(before));
    expect(tabs?.splitFor("A")?.leftKey).toBe("shotlist");
  });
});
