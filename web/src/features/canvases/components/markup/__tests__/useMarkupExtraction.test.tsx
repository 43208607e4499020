import { act, renderHook } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Editor } from "tldraw";

const io = vi.hoisted(() => ({
  pages: 0,
  images: [] as string[],
  answer: undefined as unknown,
  failure: null as Error | null,
  sent: [] as { pages: string[] }[],
  toasts: [] as string[],
}));

// The editor's pages and their capture, the backend call and the toasts stand in; the run's
// steps and what it tells the user are the hook's own.
vi.mock("../../pdf/pdfPageRecords", () => ({ pdfPageShapes: () => Array.from({ length: io.pages }) }));
vi.mock("../annotatedPages", () => ({ captureMarkedPages: async () => io.images }));
vi.mock("../../../data/markup/extractMarkupShots", () => ({
  extractMarkupShots: async (request: { pages: string[] }) => {
    io.sent.push(request);
    if (io.failure) throw io.failure;
    return io.answer;
  },
}));
vi.mock("@/features/shotlist/data/useShotlistVersion", () => ({ useShotlistVersion: () => ({ activeVersion: { id: "v1" } }) }));
vi.mock("sonner", () => {
  const record = (kind: string) => (message: string, options?: { description?: string }) =>
    io.toasts.push([kind, message, options?.description].filter(Boolean).join(" | "));
  return { toast: Object.assign(record("info"), { error: record("error"), success: record("success") }) };
});

const { useMarkupExtraction } = await import("../useMarkupExtraction");

const LEGEND = [{ id: "camera", label: "Camera", color: "#ec4899", shortcut: "1" }];
const editor = {} as Editor;

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  Object.assign(io, { pages: 3, images: ["data:image/png;base64,a"], answer: [], failure: null, sent: [], toasts: [] });
});

async function run() {
  const hook = renderHook(() => useMarkupExtraction(editor, "p1", LEGEND));
  await act(() => hook.result.current.generate());
  return hook.result.current.state;
}

describe("useMarkupExtraction", () => {
  it.each([
    ["a canvas without pages", { pages: 0 }, ["error | No pages to analyse."], 0],
    ["pages without marks", { images: [] }, ["info | No annotations detected. | Draw shot marks on the script before converting."], 0],
    [
      "an extractor that proposes nothing",
      { answer: [] },
      ["info | No annotations detected. | Try adding more visible marks before generating again."],
      1,
    ],
    [
      "a refusal of the backend",
      { failure: new Error("Extracting shots from a markup needs the shot extraction model, and this server has none.") },
      ["error | Extracting shots from a markup needs the shot extraction model, and this server has none."],
      1,
    ],
    ["a failure without a message", { failure: new Error("") }, ["error | Could not analyse markup."], 1],
  ])("%s ends the run with what it says", async (_name, setup, toasts, calls) => {
    Object.assign(io, setup);
    expect(await run()).toEqual({ kind: "idle" });
    expect(io.toasts).toEqual(toasts);
    expect(io.sent).toHaveLength(calls);
  });

  it("sends the first 20 of 25 marked pages, says so, and reviews the proposals", async () => {
    io.images = Array.from({ length: 25 }, (_, i) => `data:image/png;base64,${i}`);
    io.answer = [{ scene_number: "12a", lens: 50 }];
    const state = await run();
    expect(io.sent[0]).toEqual({ projectId: "p1", pages: io.images.slice(0, 20), legend: [{ color: "#ec4899", label: "Camera" }] });
    expect(io.toasts).toEqual([
      "info | Analysing the first 20 annotated pages. | 25 pages have marks; the extractor reads up to 20 per run.",
    ]);
    expect(state).toMatchObject({ kind: "review", shots: [{ scene_number: "12a", lens: "", selected: true }] });
  });
});
