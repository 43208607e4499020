import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { useProjectCast } from "../useProjectCast";

const CAST = [{ id: "c1", project_id: "p1", character_name: "MAYA", actor_name: null }];

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({ select: () => ({ eq: () => ({ order: async () => ({ data: CAST, error: null }) }) }) }),
  },
}));

describe("the project's cast", () => {
  it("hands out the same delete function on every drawing, so rows that hold it are not drawn again", async () => {
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const hook = renderHook(() => useProjectCast("p1"), { wrapper });
    await waitFor(() => expect(hook.result.current.cast).toHaveLength(1));
    const before = hook.result.current.deleteCast;
    hook.rerender();
    expect(hook.result.current.deleteCast).toBe(before);
  });
});
