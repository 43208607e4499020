import { fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { describe, expect, it, vi } from "vitest";

import { SettingsNav } from "../SettingsNav";

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" } }) }));
vi.mock("@/features/workspaces/data/WorkspaceProvider", () => ({
  useActiveWorkspace: () => ({ currentWorkspace: { id: "w1", type: "personal", owner_id: "u1" } }),
}));
vi.mock("@/lib/preset/useLayoutSandboxEnabled", () => ({ useLayoutSandboxEnabled: () => ({ isLayoutSandboxEnabled: false }) }));

function Address() {
  const location = useLocation();
  return <output data-testid="address">{`${location.pathname}${location.search}`}</output>;
}

function renderNav(layout: "drawer" | "chips") {
  render(
    <MemoryRouter initialEntries={[{ pathname: "/settings", state: { from: "/project/5" } }]}>
      <Routes>
        <Route path="/settings" element={<SettingsNav layout={layout} />} />
        <Route path="/project/:id" element={null} />
      </Routes>
      <Address />
    </MemoryRouter>,
  );
}

describe("settings navigation", () => {
  it.each<["drawer" | "chips", string]>([
    ["drawer", "Back to project"],
    ["chips", "Back"],
  ])("in the %s keeps the way back to the project across tab changes", (layout, backLabel) => {
    renderNav(layout);
    fireEvent.click(screen.getByRole("button", { name: "Notifications" }));
    fireEvent.click(screen.getByRole("button", { name: "Collaborators" }));
    expect(screen.getByTestId("address")).toHaveTextContent("/settings?tab=collaborators");
    expect(screen.getByRole("button", { name: "Collaborators" })).toHaveAttribute("aria-current", "page");
    fireEvent.click(screen.getByRole("button", { name: backLabel }));
    expect(screen.getByTestId("address")).toHaveTextContent("/project/5");
  });

  it("shows neither the sandbox tab without its flag nor workspace tabs in a personal workspace", () => {
    renderNav("drawer");
    expect(screen.queryByRole("button", { name: "Project Preset" })).toBeNull();
    expect(screen.queryByRole("heading", { name: "Workspace" })).toBeNull();
    expect(screen.getAllByRole("heading").map((heading) => heading.textContent)).toEqual(["Personal", "Account"]);
  });
});
