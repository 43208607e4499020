import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { LayoutBlockRow } from "../../model/layoutBlock";
import { TEXT_WRITE_DELAY_MS, useLayoutBlocks } from "../useLayoutBlocks";

const sandbox = vi.hoisted(() => ({
  active: false,
  drafts: [] as unknown[],
}));

vi.mock("@/components/frame/PresetSandboxContext", () => ({
  usePresetSandbox: () => ({
    isPresetSandbox: sandbox.active,
    draft: {},
    setOverviewBlocks: (blocks: unknown) => sandbox.drafts.push(blocks),
  }),
}));

const api = vi.hoisted(() => ({
  rows: [] as LayoutBlockRow[],
  updates: [] as [string, Record<string, unknown>][],
  failUpdates: false,
}));

vi.mock("@/lib/realtime/useRealtimeRoom", () => ({ useRealtimeRoom: () => undefined }));
vi.mock("../layoutBlocksApi", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../layoutBlocksApi")>()),
  fetchLayoutBlocks: async () => api.rows,
  updateLayoutBlock: async (id: string, patch: Record<string, unknown>) => {
    api.updates.push([id, patch]);
    if (api.failUpdates) throw new Error("refused");
  },
}));

const row = (id: string, order: number): LayoutBlockRow => ({
  id,
  project_id: "p1",
  page_key: "project_overview",
  type: id,
  order_index: order,
  col_span: 4,
  row_span: 1,
  slot_w: 2,
  slot_h: 2,
  slot_x: null,
  slot_y: null,
  custom_title: null,
  content_html: null,
  text_align: null,
});

function mount(seeded?: LayoutBlockRow[]) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  if (seeded) client.setQueryData(["layout_blocks", "p1", "project_overview"], seeded);
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  return renderHook(() => useLayoutBlocks("p1"), { wrapper });
}

beforeEach(() => {
  api.rows = [row("tasks", 0), row("body-text", 1), row("weather", 2)];
  api.updates = [];
  api.failUpdates = false;
  sandbox.active = false;
  sandbox.drafts = [];
});

afterEach(() => {
  vi.useRealTimers();
});

describe("delayed text writes", () => {
  it("writes each block's last text once typing pauses, both blocks when two were typed in", async () => {
    const view = mount();
    await waitFor(() => expect(view.result.current.blocksResolved).toBe(true));
    vi.useFakeTimers();
    act(() => {
      view.result.current.updateContentHtml("body-text", "<p>Fir</p>");
      view.result.current.updateContentHtml("body-text", "<p>First</p>");
      view.result.current.updateTitle("weather", "Forecast");
    });
    expect(view.result.current.blocks.find((b) => b.id === "body-text")?.contentHtml).toBe("<p>First</p>");
    act(() => vi.advanceTimersByTime(TEXT_WRITE_DELAY_MS - 1));
    expect(api.updates).toEqual([]);
    act(() => vi.advanceTimersByTime(1));
    expect(api.updates).toEqual([
      ["body-text", { content_html: "<p>First</p>" }],
      ["weather", { custom_title: "Forecast" }],
    ]);
  });

  it.each([
    ["the page unmounts", (view: ReturnType<typeof mount>) => view.unmount()],
    ["the window is closed", () => window.dispatchEvent(new Event("pagehide"))],
  ])("sends text still waiting in its delay when %s", async (_when, leave) => {
    const view = mount();
    await waitFor(() => expect(view.result.current.blocksResolved).toBe(true));
    vi.useFakeTimers();
    act(() => view.result.current.updateTitle("tasks", undefined));
    act(() => view.result.current.updateContentHtml("body-text", "<p>Last words</p>"));
    leave(view);
    expect(api.updates).toEqual([
      ["tasks", { custom_title: null }],
      ["body-text", { content_html: "<p>Last words</p>" }],
    ]);
    act(() => vi.advanceTimersByTime(TEXT_WRITE_DELAY_MS * 2));
    expect(api.updates).toHaveLength(2);
  });
});

describe("layout batch", () => {
  it("keeps a moved order shown until the server list matches it", async () => {
    const view = mount();
    await waitFor(() => expect(view.result.current.blocks).toHaveLength(3));
    act(() => view.result.current.moveBlock("tasks", "weather"));
    expect(view.result.current.blocks.map((b) => b.id)).toEqual(["body-text", "weather", "tasks"]);
    await act(() => view.result.current.updateLayoutBatch(view.result.current.blocks));
    expect(api.updates.map(([id, patch]) => [id, patch.order_index])).toEqual([
      ["body-text", 0],
      ["weather", 1],
      ["tasks", 2],
    ]);
    // The stale server list (old order) does not replace what the user arranged.
    expect(view.result.current.blocks.map((b) => b.id)).toEqual(["body-text", "weather", "tasks"]);
  });
});

describe("inside the preset sandbox", () => {
  it("shows the sample blocks and keeps changes in the draft, sending nothing", () => {
    sandbox.active = true;
    const sample = [
      { ...row("shot-completion", 0), slot_w: null, slot_h: null },
      { ...row("scene-readiness", 1), col_span: 12, row_span: 2, slot_w: null, slot_h: null },
    ];
    const view = mount(sample);
    expect(view.result.current.blocks.map((b) => [b.type, b.colSpan])).toEqual([
      ["shot-completion", 4],
      ["scene-readiness", 12],
    ]);
    act(() => view.result.current.moveBlock("shot-completion", "scene-readiness"));
    act(() => view.result.current.updateTitle("scene-readiness", "Scenes"));
    expect(view.result.current.blocks.map((b) => b.type)).toEqual(["scene-readiness", "shot-completion"]);
    expect(sandbox.drafts.at(-1)).toEqual([
      {
        type: "scene-readiness",
        colSpan: 12,
        rowSpan: 2,
        orderIndex: 0,
        customTitle: "Scenes",
        contentHtml: null,
        textAlign: null,
        slotW: null,
        slotH: null,
      },
      {
        type: "shot-completion",
        colSpan: 4,
        rowSpan: 1,
        orderIndex: 1,
        customTitle: null,
        contentHtml: null,
        textAlign: null,
        slotW: null,
        slotH: null,
      },
    ]);
    view.unmount();
    expect(api.updates).toEqual([]);
  });
});
