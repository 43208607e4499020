import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { useTableViewConfig } from "../useTableViewConfig";

const backend = vi.hoisted(() => ({ rpc: vi.fn(async () => ({ data: {}, error: null as { message: string } | null })) }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" } }) }));
vi.mock("@/lib/backend/supabase", () => {
  const stored = {
    user_id: "u1",
    shotlist_toolbar_config: {
      pdfExportPrefs: { kept: true },
      byProject: { p1: { people: { columnWidths: { name: 200, role: 120 }, visibleCols: ["name"], viewType: "cards" } } },
    },
  };
  const chain = { select: () => chain, eq: () => chain, maybeSingle: async () => ({ data: stored, error: null }) };
  return { supabase: { from: () => chain, rpc: backend.rpc } };
});

const COLUMNS = [{ key: "name" }, { key: "role" }];

function setup() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  return renderHook(() => useTableViewConfig("p1", "people", COLUMNS, ["name", "role"]), { wrapper });
}

describe("the older table configuration", () => {
  it("reads the stored entry and merges only its own entry on the server", async () => {
    const { result } = setup();
    await waitFor(() => expect(result.current.config.viewType).toBe("cards"));
    expect(result.current.config.visibleCols).toEqual(["name"]);
    let saved = false;
    await act(async () => {
      saved = await result.current.saveConfig({ columnWidths: { name: 240 } });
    });
    expect(saved).toBe(true);
    expect(backend.rpc).toHaveBeenCalledWith("merge_user_preferences", {
      p_patch: {
        byProject: {
          p1: {
            people: {
              columnWidths: { name: 240, role: null },
              visibleCols: ["name"],
              columnOrder: ["name", "role"],
              customColumns: [],
              viewType: "cards",
            },
          },
        },
      },
    });
  });
});
