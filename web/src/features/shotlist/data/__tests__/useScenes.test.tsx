import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { useScenes } from "../useScenes";

vi.mock("@/lib/backend/supabase", () => ({ supabase: {} }));

describe("useScenes", () => {
  it("answers the same empty list at every render until the scenes come", () => {
    const client = new QueryClient();
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const hook = renderHook(() => useScenes(null), { wrapper });
    const first = hook.result.current.scenes;
    hook.rerender();
    expect(first).toEqual([]);
    expect(hook.result.current.scenes).toBe(first);
  });
});
