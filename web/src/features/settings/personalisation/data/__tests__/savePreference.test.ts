import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { savePreference } from "../savePreference";

const backend = vi.hoisted(() => ({ user: { id: "u1" } as { id: string } | null, rpc: vi.fn() }));
const toasts = vi.hoisted(() => [] as unknown[]);

vi.mock("@/lib/backend/supabase", () => ({
  supabase: { auth: { getUser: async () => ({ data: { user: backend.user } }) }, rpc: backend.rpc },
}));
vi.mock("@/lib/toast/toastStore", () => ({ toast: (fields: unknown) => toasts.push(fields) }));

let client: QueryClient;
let invalidated: unknown[];

beforeEach(() => {
  backend.user = { id: "u1" };
  backend.rpc.mockReset().mockResolvedValue({ data: {}, error: null });
  toasts.length = 0;
  client = new QueryClient();
  invalidated = [];
  vi.spyOn(client, "invalidateQueries").mockImplementation(async (filters) => {
    invalidated.push(filters?.queryKey);
  });
});

describe("savePreference", () => {
  it("sends only the changed key to the database merge and refreshes the settings and default views", async () => {
    expect(await savePreference(client, { defaultViews: { gear: "cards" } })).toBe(true);
    expect(backend.rpc).toHaveBeenCalledWith("merge_user_preferences", { p_patch: { defaultViews: { gear: "cards" } } });
    expect(invalidated).toEqual([["user_settings"], ["user_default_views"]]);
    expect(toasts).toEqual([{ title: "Default saved" }]);
  });

  it("shows the backend's message and refreshes nothing when the merge is refused", async () => {
    backend.rpc.mockResolvedValue({ data: null, error: { message: "permission denied for table user_settings" } });
    expect(await savePreference(client, { timeFormat: "12h" })).toBe(false);
    expect(invalidated).toEqual([]);
    expect(toasts).toEqual([{ title: "permission denied for table user_settings", variant: "destructive" }]);
  });

  it("writes nothing without a signed-in user", async () => {
    backend.user = null;
    expect(await savePreference(client, { toolbarStyle: "icon-only" })).toBe(false);
    expect(backend.rpc).not.toHaveBeenCalled();
  });
});
