import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { ScriptSnapshot } from "../../model/scriptSnapshot";
import { ScriptVersionsPanel } from "../ScriptVersionsPanel";

const backend = vi.hoisted(() => ({
  rows: [] as ScriptSnapshot[],
  calls: [] as { name: string; args: unknown }[],
}));

vi.mock("@/lib/backend/supabase", () => {
  const list = { select: () => list, eq: () => list, order: () => list, limit: async () => ({ data: backend.rows, error: null }) };
  return {
    supabase: {
      from: () => list,
      rpc: async (name: string, args: unknown) => {
        backend.calls.push({ name, args });
        return { data: name === "restore_script_snapshot" ? "INT. RESTORED - DAY" : null, error: null };
      },
    },
  };
});

const snapshot = (id: string, name: string, origin: string): ScriptSnapshot => ({
  id,
  name,
  content: "INT. HOUSE - DAY",
  word_count: 4,
  created_at: "2026-03-04T15:05:00Z",
  user_id: "u2",
  origin,
});

const long = "x".repeat(1_000);

// Rerenders keep the one query cache, as the page's do.
function renderWithClient(ui: ReactElement) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  return render(ui, { wrapper: ({ children }) => <QueryClientProvider client={client}>{children}</QueryClientProvider> });
}

beforeEach(() => {
  backend.rows = [];
  backend.calls = [];
});

describe("the Drafts tab", () => {
  it("keeps a named version after flushing the editor, numbering an unnamed one", async () => {
    const user = userEvent.setup();
    const flush = vi.fn(async () => undefined);
    renderWithClient(
      <ScriptVersionsPanel scriptId="s1" scriptTitle={null} lastSaved={null} scriptText="INT. HOUSE - DAY" onFlushEditor={flush} />,
    );
    expect(screen.getByText("Untitled Script")).toBeTruthy();
    expect(screen.getByText("Not saved yet")).toBeTruthy();
    expect(screen.getByText("4 words")).toBeTruthy();
    await user.click(screen.getByRole("button", { name: "Save version" }));
    await user.keyboard("{Enter}");
    await waitFor(() =>
      expect(backend.calls).toEqual([
        { name: "take_script_snapshot", args: { p_script_id: "s1", p_name: "Version 1", p_origin: "manual" } },
      ]),
    );
    expect(flush).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("textbox", { name: "Version name" })).toBeNull();
  });

  it("keeps an automatic version for a jump in length, never for steady typing", async () => {
    const view = renderWithClient(<ScriptVersionsPanel scriptId="s1" scriptTitle="Ferry" lastSaved={null} scriptText={long} />);
    const show = (text: string) =>
      view.rerender(<ScriptVersionsPanel scriptId="s1" scriptTitle="Ferry" lastSaved={null} scriptText={text} />);
    for (let typed = 1; typed <= 600; typed += 100) act(() => show(long + "y".repeat(typed)));
    expect(backend.calls).toEqual([]);
    act(() => show(long + "y".repeat(600) + "z".repeat(600)));
    await waitFor(() =>
      expect(backend.calls.map(({ name, args }) => [name, (args as { p_origin: string }).p_origin])).toEqual([
        ["take_script_snapshot", "auto"],
      ]),
    );
  });

  it("lists versions with their origin as text, and restores only when unlocked", async () => {
    backend.rows = [snapshot("v1", "<b>Table read</b>", "pre_restore"), snapshot("v2", "Odd", "something-else")];
    const user = userEvent.setup();
    const restored = vi.fn();
    const props = { scriptId: "s1", scriptTitle: "Ferry", lastSaved: null, scriptText: "INT. HOUSE - DAY", onRestoreSnapshot: restored };
    const view = renderWithClient(<ScriptVersionsPanel {...props} locked />);
    const row = await screen.findByText("<b>Table read</b>");
    expect(row.closest("li")?.getAttribute("data-script_snapshot-id")).toBe("v1");
    expect(row.closest("li")?.getAttribute("data-origin")).toBe("pre_restore");
    expect(screen.getByText("Pre-restore")).toBeTruthy();
    expect(screen.getByText("Manual")).toBeTruthy();
    await user.click(screen.getByRole("button", { name: "Preview <b>Table read</b>" }));
    const restore = await screen.findByRole("button", { name: "Restore this version" });
    expect((restore as HTMLButtonElement).disabled).toBe(true);
    expect(restore.getAttribute("title")).toBe("Unlock the script to restore a version");
    view.rerender(<ScriptVersionsPanel {...props} />);
    await user.click(screen.getByRole("button", { name: "Restore this version" }));
    await waitFor(() => expect(restored).toHaveBeenCalledWith("INT. RESTORED - DAY"));
    expect(backend.calls).toContainEqual({ name: "restore_script_snapshot", args: { p_snapshot_id: "v1" } });
  });
});
