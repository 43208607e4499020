// The project's right-click menu as a user meets it: the platform's menu in fields, the fixed
// items, the "Go to" list under flags and permissions, and the page's own items.
import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect } from "react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { ProjectContextMenuProvider } from "../ProjectContextMenu";
import { contextPageEntries } from "../projectContextPages";

const view = vi.hoisted(() => ({ mobile: false }));

vi.mock("@/lib/host/useIsMobile", () => ({ useIsMobile: () => view.mobile }));
vi.mock("@/lib/flags/featureFlags", () => ({ usePageFlags: () => ({ isVisible: (page: string) => page !== "finance" }) }));
const openSettings = vi.hoisted(() => ({ calls: [] as string[] }));
vi.mock("@/features/projects/settings/components/useOpenProjectSettings", () => ({
  useOpenProjectSettings: (projectId: string) => () => openSettings.calls.push(projectId),
}));
vi.mock("../projectAccess", () => ({
  useProjectAccess: () => ({ status: "ready", title: "Dune", isOwner: false, permissions: { shotlist: "none", gear: "view" } }),
}));

afterEach(() => {
  view.mobile = false;
  openSettings.calls = [];
});

const archive = vi.fn();

function Page() {
  const { setMenuItems } = useProjectContextMenu();
  useEffect(() => {
    setMenuItems([
      { key: "add", label: "Add shot", icon: "plus", onSelect: vi.fn() },
      { key: "archive", label: "Archive shots", icon: "archive", onSelect: archive, destructive: true, separatorBefore: true },
    ]);
  }, [setMenuItems]);
  return (
    <div>
      <p>Shot table</p>
      <input aria-label="Shot title" />
    </div>
  );
}

function Where() {
  return <p data-testid="where">{useLocation().pathname}</p>;
}

function mount() {
  render(
    <MemoryRouter initialEntries={["/project/p1/shotlist"]}>
      <Routes>
        <Route
          path="/project/:id/*"
          element={
            <ProjectContextMenuProvider>
              <Page />
            </ProjectContextMenuProvider>
          }
        />
      </Routes>
      <Where />
    </MemoryRouter>,
  );
}

function rightClick(element: Element): boolean {
  fireEvent.pointerDown(element, { button: 2 });
  return fireEvent.contextMenu(element);
}

describe("project context menu", () => {
  it("leaves a right click in a field to the platform's menu", () => {
    mount();
    expect(rightClick(screen.getByLabelText("Shot title"))).toBe(true);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("offers search, the pages and the settings, then the page's own items after a separator", async () => {
    mount();
    expect(rightClick(screen.getByText("Shot table"))).toBe(false);
    const menu = await screen.findByRole("menu");
    const parts = Array.from(menu.querySelectorAll('[role="menuitem"], [role="separator"]')).map((node) =>
      node.getAttribute("role") === "separator" ? "—" : node.textContent,
    );
    expect(parts).toEqual(["Search project", "Go to", "Project settings", "—", "Add shot", "—", "Archive shots"]);

    await userEvent.setup().click(within(menu).getByRole("menuitem", { name: "Archive shots" }));
    expect(archive).toHaveBeenCalledTimes(1);
  });

  it("opens the project's settings, not the user's", async () => {
    mount();
    rightClick(screen.getByText("Shot table"));
    await userEvent.setup().click(await screen.findByRole("menuitem", { name: "Project settings" }));
    expect(openSettings.calls).toEqual(["p1"]);
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/shotlist");
  });

  it("opens the project search with Cmd+K on the page", async () => {
    const keys: KeyboardEvent[] = [];
    const listen = (event: KeyboardEvent) => keys.push(event);
    document.body.addEventListener("keydown", listen);
    mount();
    rightClick(screen.getByText("Shot table"));
    await userEvent.setup().click(await screen.findByRole("menuitem", { name: "Search project" }));
    document.body.removeEventListener("keydown", listen);
    expect(keys.map((event) => [event.key, event.metaKey])).toEqual([["k", true]]);
  });

  it("goes to a page, with a page the collaborator may not open shown locked", async () => {
    const user = userEvent.setup();
    mount();
    rightClick(screen.getByText("Shot table"));
    await user.click(await screen.findByRole("menuitem", { name: "Go to" }));
    const shotList = await screen.findByRole("menuitem", { name: /Shot list/ });
    expect(shotList).toHaveAttribute("data-disabled");
    expect(within(shotList).getByLabelText("No access")).toBeInTheDocument();
    expect(screen.getByRole("menuitem", { name: "Set view" })).not.toHaveAttribute("data-disabled");
    expect(screen.queryByRole("menuitem", { name: "Finance" })).toBeNull();

    fireEvent.click(screen.getByRole("menuitem", { name: "Gear" }));
    await waitFor(() => expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/gear"));
  });

  it("adds no menu on a phone", () => {
    view.mobile = true;
    mount();
    rightClick(screen.getByText("Shot table"));
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("refuses a page outside the provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => render(<Page />)).toThrow("useProjectContextMenu must be used inside <ProjectContextMenuProvider>.");
  });
});

describe("contextPageEntries", () => {
  it.each<[string, Record<string, "edit" | "view" | "none"> | null, string[]]>([
    ["the owner", null, []],
    ["a collaborator", { overview: "none", docs: "none", script: "view" }, ["overview", "documents"]],
  ])("locks for %s the pages given none", (_, permissions, locked) => {
    const entries = contextPageEntries("p1", () => true, permissions);
    expect(entries.filter((entry) => entry.locked).map((entry) => entry.id)).toEqual(locked);
    expect(entries.map((entry) => entry.href).slice(0, 2)).toEqual(["/project/p1", "/project/p1/shotlist"]);
  });

  it("leaves out pages whose flag hides them", () => {
    const shown = contextPageEntries("p1", (flag) => flag === "finance", null).map((entry) => entry.id);
    expect(shown).toEqual(["overview", "shotlist", "script", "gear", "people", "callsheets", "finance", "documents"]);
  });
});
