import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter } from "react-router-dom";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { useBriefImport } from "../useBriefImport";

const invoke = vi.fn();
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: { functions: { invoke: (...args: unknown[]) => invoke(...args) } } }));

function wrapper({ children }: { children: ReactNode }) {
  return (
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter>{children}</MemoryRouter>
    </QueryClientProvider>
  );
}

const pdfOf = (size: number) => new File([new Uint8Array(size)], "brief.pdf", { type: "application/pdf" });

beforeEach(() => invoke.mockReset());

describe("useBriefImport", () => {
  it("uploads a brief of exactly the limit and refuses one byte more before any upload", async () => {
    invoke.mockResolvedValue({ data: { project_id: "p9" }, error: null });
    const { result } = renderHook(() => useBriefImport(), { wrapper });
    await act(() => result.current.importBrief(pdfOf(3_670_016), "ws-1"));
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke.mock.calls[0]?.[1]).toMatchObject({
      body: { content_type: "application/pdf", filename: "brief.pdf", workspace_id: "ws-1" },
    });
    expect(result.current.error).toBeNull();

    await act(() => result.current.importBrief(pdfOf(3_670_017)));
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(result.current.error).toMatch(/^Brief is too large/);
    expect(result.current.isLoading).toBe(false);
  });

  it("refuses an unsupported file without a loading toast or upload", async () => {
    const { result } = renderHook(() => useBriefImport(), { wrapper });
    await act(() => result.current.importBrief(new File(["x"], "clip.mov", { type: "video/quicktime" })));
    expect(invoke).not.toHaveBeenCalled();
    expect(result.current.error).toBe("Unsupported file type. Use PDF, DOCX, PPTX, TXT, or an image.");
    expect(getToasts()[0]?.title).toBe("Unsupported file type. Use PDF, DOCX, PPTX, TXT, or an image.");
  });

  it.each([
    [{ data: { error: "Nothing to import" }, error: null }, "Nothing to import"],
    [{ data: {}, error: null }, "No project returned"],
    [
      {
        data: null,
        error: { name: "FunctionsHttpError", message: "non-2xx", context: new Response('{"error":"Too many slides"}', { status: 422 }) },
      },
      "Too many slides",
    ],
  ])("keeps the failure %j as its error and its toast", async (answer, text) => {
    invoke.mockResolvedValue(answer);
    const { result } = renderHook(() => useBriefImport(), { wrapper });
    await act(() => result.current.importBrief(pdfOf(10)));
    expect(result.current.error).toBe(text);
    expect(getToasts()[0]).toMatchObject({ title: text, variant: "destructive", duration: 8000 });
  });
});
