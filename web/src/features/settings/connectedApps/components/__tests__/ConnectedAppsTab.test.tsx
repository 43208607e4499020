import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ConnectedAppsTab } from "../ConnectedAppsTab";

// The list the backend answers, and the query the page sent for it.
const backend = vi.hoisted(() => ({
  answer: { data: [] as unknown[] | null, error: null as { message: string } | null },
  asked: [] as unknown[][],
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u-ann" } }) }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) => {
      const builder: Record<string, unknown> = {};
      for (const step of ["select", "eq", "order", "limit"]) {
        builder[step] = (...args: unknown[]) => (backend.asked.push([table, step, ...args]), builder);
      }
      builder.then = (ok: (value: unknown) => unknown) => Promise.resolve(backend.answer).then(ok);
      return builder;
    },
  },
}));

const call = (index: number, fields: Record<string, unknown> = {}) => ({
  id: `call-${index}`,
  tool_name: "reelmark.shots.update_shot",
  outcome: "ok",
  status: "committed",
  client_id: null,
  client_name: "Script Helper",
  project_id: "p-1",
  document_id: null,
  target_table: "shots",
  target_label: `Shot ${index}`,
  changed_fields: ["lens"],
  created_at: "2026-03-10T14:05:00",
  ...fields,
});

function renderTab() {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <ConnectedAppsTab />
    </QueryClientProvider>,
  );
}

afterEach(() => {
  backend.answer = { data: [], error: null };
  backend.asked = [];
});

describe("ConnectedAppsTab", () => {
  it("asks for the user's newest hundred calls and shows each with its result and time", async () => {
    backend.answer.data = [call(1), call(2, { status: "intent", outcome: null }), call(3, { outcome: "refused_rls", target_label: null })];
    renderTab();
    expect(await screen.findByText("· Shot 1", { exact: false })).toBeInTheDocument();
    expect(backend.asked).toEqual(
      expect.arrayContaining([
        ["mcp_tool_calls", "eq", "user_id", "u-ann"],
        ["mcp_tool_calls", "order", "created_at", { ascending: false }],
        ["mcp_tool_calls", "limit", 100],
      ]),
    );
    expect(screen.getAllByText("Shots update shot")).toHaveLength(3);
    expect(screen.getByText("Applied")).toBeInTheDocument();
    expect(screen.getByText("Refused, no permission")).toBeInTheDocument();
    expect(screen.getAllByText("10 Mar 2026, 14:05")).toHaveLength(3);
    expect(screen.getByRole("note")).toHaveTextContent("1 change was attempted and its outcome is unknown");
    expect(screen.queryByText(/most recent changes/)).toBeNull();
  });

  it("ends a full list of a hundred with the note that older ones are not shown", async () => {
    backend.answer.data = Array.from({ length: 100 }, (_, index) => call(index));
    renderTab();
    expect(await screen.findByText("Showing the 100 most recent changes.")).toBeInTheDocument();
    expect(screen.queryByRole("note")).toBeNull();
  });

  it.each([
    ["an empty list", { data: [], error: null }, "No connected app has changed anything"],
    ["a failed read", { data: null, error: { message: "permission denied" } }, "That list could not be loaded. Try again shortly."],
  ])("shows %s", async (_name, answer, text) => {
    backend.answer = answer;
    renderTab();
    expect(await screen.findByText(text)).toBeInTheDocument();
  });
});
