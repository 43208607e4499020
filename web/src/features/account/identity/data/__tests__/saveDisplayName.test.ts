import { beforeEach, describe, expect, it, vi } from "vitest";

import { saveDisplayName } from "../saveDisplayName";

const backend = vi.hoisted(() => ({
  written: [] as unknown[],
  answer: async (): Promise<{ data: unknown; error: unknown }> => ({ data: [{ id: "u1" }], error: null }),
}));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      update: (values: unknown) => {
        backend.written.push(values);
        return { eq: () => ({ select: () => backend.answer() }) };
      },
    }),
  },
}));

beforeEach(() => {
  backend.written = [];
});

describe("saveDisplayName", () => {
  it("stores the name trimmed with single inner spaces", async () => {
    backend.answer = async () => ({ data: [{ id: "u1" }], error: null });
    expect(await saveDisplayName("u1", "  Ada   King  ")).toBeNull();
    expect(backend.written).toEqual([{ display_name: "Ada King" }]);
  });

  it.each<[string, () => Promise<{ data: unknown; error: unknown }>, string]>([
    ["a refusal", async () => ({ data: null, error: { message: "permission denied" } }), "permission denied"],
    ["no row changed", async () => ({ data: [], error: null }), "Could not save your name."],
    ["a thrown error", async () => Promise.reject(new Error("network down")), "network down"],
  ])("reports %s", async (_case, answer, message) => {
    backend.answer = answer;
    expect(await saveDisplayName("u1", "Ada")).toBe(message);
  });

  it("refuses a blank name without writing", async () => {
    expect(await saveDisplayName("u1", "   ")).toBe("Enter the name you want to be called by.");
    expect(backend.written).toEqual([]);
  });
});
