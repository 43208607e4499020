import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { describe, expect, it, vi } from "vitest";

import { BarControlsProvider } from "@/components/frame/BarControls";
import { toast } from "@/lib/toast/toastStore";
import { installLayoutShims } from "@/test/viewport";
import type { useShareLinkRows } from "../../data/useShareLinkRows";
import { countShareRows, SHARE_SURFACES, type ShareDashboardRow, type ShareLinkDraft } from "../../model/shareLinks";
import { ShareLinksTab } from "../ShareLinksTab";

vi.mock("@/lib/toast/toastStore", () => ({ toast: vi.fn() }));

const row = (id: string, isActive: boolean, type: ShareDashboardRow["type"] = "script"): ShareDashboardRow => ({
  type,
  id,
  token: `tok-${id}`,
  label: id,
  title: `Link ${id}`,
  url: `https://app.example/share/script/tok-${id}`,
  scopeSummary: "Night Shift",
  isActive,
  createdBy: null,
  createdAt: "2027-03-04T10:00:00Z",
  sharedAt: null,
  revokedAt: null,
});

function links(rows: ShareDashboardRow[]) {
  const done = async (_row: ShareDashboardRow) => true;
  const actions = {
    revoke: vi.fn(done),
    update: vi.fn(done),
    create: vi.fn(async (_type: ShareDashboardRow["type"], _draft: ShareLinkDraft) => true),
    recreate: vi.fn(done),
  };
  const value: ReturnType<typeof useShareLinkRows> = {
    sections: SHARE_SURFACES.flatMap((type) => {
      const own = rows.filter((link) => link.type === type);
      return own.length > 0 ? [{ type, rows: own, counts: countShareRows(own) }] : [];
    }),
    allRows: rows,
    totalCounts: countShareRows(rows),
    creatorIds: [],
    isLoading: false,
    actions,
  };
  return { value, actions };
}

function Tab({ value }: { value: ReturnType<typeof useShareLinkRows> }) {
  const [selected, setSelected] = useState<Set<string>>(() => new Set());
  return (
    <MemoryRouter initialEntries={["/project/p1/shares"]}>
      <Routes>
        <Route path="/project/p1/schedule" element={<p>Schedule page</p>} />
        <Route
          path="*"
          element={
            <BarControlsProvider>
              <ShareLinksTab
                projectId="p1"
                links={value}
                creatorName={() => null}
                canEdit
                isMobile={false}
                filter="all"
                onFilter={() => undefined}
                selected={selected}
                onSelected={setSelected}
              />
            </BarControlsProvider>
          }
        />
      </Routes>
    </MemoryRouter>
  );
}

describe("the share links tab", () => {
  it("starts a project without links from the surface cards, with no bulk dock", () => {
    installLayoutShims();
    render(<Tab value={links([]).value} />);
    expect(screen.getByRole("heading", { name: "Share this project" })).toBeTruthy();
    expect(screen.getByText("A read-only copy of the current script.")).toBeTruthy();
    expect(screen.queryByRole("toolbar", { name: "Selected links" })).toBeNull();
  });

  it("updates only the selected active links, says what it skipped and clears the selection", async () => {
    installLayoutShims();
    const { value, actions } = links([row("a", true), row("b", false)]);
    render(<Tab value={value} />);
    await userEvent.click(screen.getByRole("button", { name: "Select" }));
    const dock = screen.getByRole("toolbar", { name: "Selected links" });
    expect(within(dock).getByText("2 selected")).toBeTruthy();
    await userEvent.click(within(dock).getByRole("button", { name: "Update (1)" }));
    expect(actions.update).toHaveBeenCalledTimes(1);
    expect(actions.update).toHaveBeenCalledWith(expect.objectContaining({ id: "a" }));
    expect(toast).toHaveBeenCalledWith({ title: "Updated 1 link, skipped 1 (schedule/callsheet update from their pages)" });
    expect(screen.queryByRole("toolbar", { name: "Selected links" })).toBeNull();
  });

  it("revokes the selection after confirmation and counts only the links revoked", async () => {
    installLayoutShims();
    const { value, actions } = links([row("a", true), row("c", true)]);
    actions.revoke.mockImplementation(async (link: ShareDashboardRow) => link.id === "a");
    render(<Tab value={value} />);
    await userEvent.click(screen.getByRole("button", { name: "Select" }));
    await userEvent.click(screen.getByRole("button", { name: "Revoke 2" }));
    const dialog = screen.getByRole("alertdialog");
    expect(within(dialog).getByText("Revoke 2 links?")).toBeTruthy();
    await userEvent.click(within(dialog).getByRole("button", { name: "Revoke 2 links" }));
    expect(actions.revoke).toHaveBeenCalledTimes(2);
    expect(toast).toHaveBeenCalledWith({ title: "Revoked 1 link" });
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("recreates a revoked call-sheet link here and sends a revoked schedule link to the schedule page", async () => {
    installLayoutShims();
    const callsheetLink = { ...row("cs", false, "callsheet"), callsheetId: "sheet-1" };
    const { value, actions } = links([row("sch", false, "schedule"), callsheetLink]);
    render(<Tab value={value} />);
    expect(screen.getAllByRole("button", { name: "Recreate" })).toHaveLength(1);
    await userEvent.click(screen.getByRole("button", { name: "Recreate" }));
    expect(actions.recreate).toHaveBeenCalledWith(callsheetLink);
    await userEvent.click(screen.getByRole("button", { name: "Recreate from the Schedule page" }));
    expect(await screen.findByText("Schedule page")).toBeTruthy();
  });
});
