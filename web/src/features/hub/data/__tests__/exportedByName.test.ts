import { beforeEach, expect, it, vi } from "vitest";

import { getExportedByName } from "../exportedByName";

const backend = vi.hoisted(() => ({
  user: null as { id: string; email?: string } | null,
  displayName: null as string | null,
  fails: false,
}));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    auth: {
      getUser: async () => {
        if (backend.fails) throw new Error("offline");
        return { data: { user: backend.user }, error: null };
      },
    },
    from: () => ({
      select: () => ({ eq: () => ({ maybeSingle: async () => ({ data: { display_name: backend.displayName }, error: null }) }) }),
    }),
  },
}));

beforeEach(() => {
  backend.fails = false;
});

it.each<[string, { id: string; email?: string } | null, string | null, boolean, string]>([
  ["the profile's display name", { id: "u1", email: "ada@reelmark.test" }, "Ada Lind", false, "Ada Lind"],
  ["the e-mail for a blank display name", { id: "u1", email: "ada@reelmark.test" }, "  ", false, "ada@reelmark.test"],
  ["a neutral name for an account without either", { id: "u1" }, null, false, "Reelmark User"],
  ["a neutral name when nobody is signed in", null, "Ada Lind", false, "Reelmark User"],
  ["a neutral name when the session cannot be read", { id: "u1" }, "Ada Lind", true, "Reelmark User"],
])("gives %s", async (_case, user, displayName, fails, expected) => {
  Object.assign(backend, { user, displayName, fails });
  await expect(getExportedByName()).resolves.toBe(expected);
});
