import { act, fireEvent, render, screen, within } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { TimeFormatContext } from "@/lib/time/TimeFormatScope";

import { shootDayLocationToMeta } from "../../model/callsheetMeta";
import type { CallsheetBlock, CallsheetLayout } from "../../model/layout";
import type { CallsheetLiveData } from "../../model/liveData";
import { dayTimeline, liveData } from "../../model/__tests__/fixtures";
import { CallsheetDocument, type CallsheetDocumentProps } from "../document/CallsheetDocument";
import { RenderModeContext, type RenderMode } from "../document/renderMode";

const block = (id: string, type: string, config: Record<string, unknown> = {}): CallsheetBlock => ({ id, type, config });

const layoutOf = (...pages: CallsheetBlock[][]): CallsheetLayout => ({
  version: 1,
  pageSize: "letter",
  pageOrientation: "portrait",
  globalConfig: {},
  pages: pages.map((blocks, index) => ({ id: `p${index + 1}`, blocks })),
});

function draw(
  mode: RenderMode,
  props: Partial<CallsheetDocumentProps> & { layout: CallsheetLayout },
  wrap: (node: ReactNode) => ReactNode = (node) => node,
) {
  return render(
    <TimeFormatContext.Provider value="24h">
      <RenderModeContext.Provider value={mode}>{wrap(<CallsheetDocument data={liveData()} {...props} />)}</RenderModeContext.Provider>
    </TimeFormatContext.Provider>,
  );
}

describe("CallsheetDocument", () => {
  const sheet = layoutOf(
    [block("h", "header"), block("w", "walkie_channels", { hidden: true }), block("x", "not_a_kind")],
    [block("l", "locations"), block("n", "dept_notes"), block("f", "footer_notes", { text: "Closed set" })],
    [],
  );

  it("draws hidden blocks dimmed without their body in the editor, and selects with a click", () => {
    const onSelectBlock = vi.fn();
    const { container, rerender } = draw("editor", { layout: sheet, onSelectBlock });
    const hidden = container.querySelector('[data-block-id="w"]') as HTMLElement;
    expect(hidden.dataset.blockHidden).toBe("true");
    expect(within(hidden).getByText("Hidden")).toBeTruthy();
    expect(within(hidden).queryByText("Production")).toBeNull();
    expect(container.querySelector('[data-block-id="x"]')).toBeNull();
    expect(screen.getByText("Drop blocks here")).toBeTruthy();
    expect(container.querySelector(".callsheet-document")?.getAttribute("data-render-mode")).toBe("editor");

    fireEvent.click(hidden);
    expect(onSelectBlock).toHaveBeenLastCalledWith("w");
    rerender(
      <TimeFormatContext.Provider value="24h">
        <RenderModeContext.Provider value="editor">
          <CallsheetDocument data={liveData()} layout={sheet} onSelectBlock={onSelectBlock} selectedBlockId="w" />
        </RenderModeContext.Provider>
      </TimeFormatContext.Provider>,
    );
    fireEvent.click(container.querySelector('[data-block-id="w"]') as HTMLElement);
    expect(onSelectBlock).toHaveBeenLastCalledWith(null);
  });

  it("leaves hidden blocks out of the shared view, without editing controls", () => {
    const { container } = draw("share", { layout: sheet });
    expect(container.querySelector("[data-block-id]")).toBeNull();
    expect(screen.queryByText("Walkie Channels")).toBeNull();
    expect(screen.queryByRole("button", { name: "Grid settings" })).toBeNull();
    expect(screen.getByText("Closed set")).toBeTruthy();
  });

  it("prints locations and the notes after them as one row, and every page with its paper classes", () => {
    const { container } = draw("print", { layout: sheet });
    const row = container.querySelector(".cs-footer-row") as HTMLElement;
    expect(within(row.querySelector(".cs-footer-col-loc") as HTMLElement).getByText("Locations")).toBeTruthy();
    expect(within(row.querySelector(".cs-footer-col-notes") as HTMLElement).getByText("Special Instructions")).toBeTruthy();
    expect(container.querySelectorAll(".cs-footer-row")).toHaveLength(1);
    expect(screen.getByText("Closed set").closest(".cs-footer-row")).toBeNull();
    expect(container.querySelectorAll(".page.page-letter.page-portrait")).toHaveLength(3);
    expect(screen.queryByText("Walkie Channels")).toBeNull();
  });

  it("asks before deleting a block that holds authored content, and deletes others at once", async () => {
    const onDeleteBlock = vi.fn();
    const { container } = draw("editor", { layout: layoutOf([block("m", "meals"), block("d", "divider")]), onDeleteBlock });
    fireEvent.contextMenu(container.querySelector('[data-block-id="d"]') as HTMLElement);
    fireEvent.click(await screen.findByRole("menuitem", { name: "Delete block" }));
    expect(onDeleteBlock).toHaveBeenCalledWith("p1", "d");

    fireEvent.contextMenu(container.querySelector('[data-block-id="m"]') as HTMLElement);
    expect((await screen.findByRole("menuitem", { name: "Move up" })).getAttribute("aria-disabled")).toBe("true");
    expect(screen.getByRole("menuitem", { name: "Move to new page" })).toBeTruthy();
    fireEvent.click(screen.getByRole("menuitem", { name: "Delete block" }));
    expect(await screen.findByText("Delete this meals block?")).toBeTruthy();
    expect(onDeleteBlock).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole("button", { name: "Delete block" }));
    expect(onDeleteBlock).toHaveBeenLastCalledWith("p1", "m");
  });
});

describe("blocks", () => {
  const withTimeline = () => liveData({ currentDayTimeline: dayTimeline() });

  it("spans a break row's label over the one middle column left visible, and totals the rest", () => {
    const columns = { scene: false, dayNight: false, cast: false, location: false };
    const { container } = draw("share", { layout: layoutOf([block("s", "schedule_grid", { columns })]), data: withTimeline() });
    const label = screen.getByText(/Meal Break/);
    expect(label.closest("td")?.colSpan).toBe(1);
    expect(label.textContent).toBe("Meal Break · Catering tent");
    const total = screen.getByText("TOTAL").closest("td") as HTMLTableCellElement;
    expect(total.colSpan).toBe(2);
    expect(container.querySelectorAll("thead th")).toHaveLength(3);
  });

  it("drops the total row when neither pages nor durations show", () => {
    const columns = { pages: false, duration: false };
    const { container } = draw("share", { layout: layoutOf([block("s", "schedule_grid", { columns })]), data: withTimeline() });
    expect(container.querySelector("tfoot")).toBeNull();
  });

  it("prints scene rows with their pills and a time range that keeps am and pm", () => {
    const { container } = render(
      <TimeFormatContext.Provider value="12h">
        <RenderModeContext.Provider value="print">
          <CallsheetDocument layout={layoutOf([block("s", "schedule_grid")])} data={withTimeline()} />
        </RenderModeContext.Provider>
      </TimeFormatContext.Provider>,
    );
    const ranges = [...container.querySelectorAll(".cs-print-scene-range")].map((cell) => cell.textContent);
    expect(ranges[0]).toMatch(/^9:30 am to \d{1,2}:\d{2} (am|pm)$/);
    expect(container.querySelector(".cs-pill-int")?.textContent).toBe("INT");
    expect(container.querySelector(".cs-pill-tod-day")?.textContent).toBe("Day");
    expect(container.querySelector(".cs-print-event-label")?.textContent).toBe("Meal Break");
  });

  it("shows no company name when it is set to empty text, even with a brand", () => {
    const data = liveData({
      brand: { name: "Harbour Films", logoUrl: null, primaryColor: null, secondaryColor: null, fontFamily: null, workspaceId: null },
    });
    draw("share", { layout: layoutOf([block("h", "header", { companyName: "" })]), data });
    expect(screen.queryByText("Harbour Films")).toBeNull();
    draw("share", { layout: layoutOf([block("h2", "header")]), data });
    expect(screen.getByText("Harbour Films")).toBeTruthy();
  });

  // The day's locations as the roster panel leaves them: its hospital note is one free text.
  const dayWith = (...hospitals: { hospital_name?: string; hospital_detail?: string; hospital_phone?: string }[]) =>
    liveData({
      meta: {
        ...liveData().meta,
        locations: hospitals.map((hospital, index) =>
          shootDayLocationToMeta({ id: `loc${index}`, name: `Set ${index}`, address: null, lat: null, lon: null, ...hospital }),
        ),
      },
    });
  it.each<[string, RenderMode, CallsheetLiveData, string]>([
    [
      "a named hospital of the second location",
      "print",
      dayWith({}, { hospital_name: "St Mary", hospital_detail: "1 Quay Rd" }),
      "St Mary, 1 Quay Rd",
    ],
    ["a hospital noted as one text", "print", dayWith({ hospital_detail: "St Mary, 1 Quay Rd, 555 0100" }), "St Mary, 1 Quay Rd, 555 0100"],
    ["no hospital on a printed sheet", "print", dayWith({}), "—"],
    ["no hospital on a shared sheet", "share", dayWith(), "—"],
    ["no hospital for a reader of the editor", "editor", dayWith(), "Add hospital details in the properties panel."],
  ])("names the nearest hospital from %s", (_case, mode, data, shown) => {
    const { container } = draw(mode, { layout: layoutOf([block("s", "safety", { hospitalName: "", hospitalAddress: "" })]), data });
    expect(container.querySelector(".cs-safety-line")?.textContent).toBe(`Nearest Hospital: ${shown}`);
  });

  it("counts vehicles and appends a new one with its own id", () => {
    const onConfigChange = vi.fn();
    const entries = [{ id: "v1", vehicle: "Van", driver: "", pickup: "", location: "" }];
    draw("editor", { layout: layoutOf([block("t", "transport", { entries })]), onConfigChange });
    expect(screen.getByText("1 vehicle")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Add vehicle" }));
    const [, , config] = onConfigChange.mock.calls[0] as [string, string, { entries: { id: string }[] }];
    expect(config.entries).toHaveLength(2);
    expect(config.entries[1]?.id).not.toBe("v1");
    expect(config.entries[1]).toMatchObject({ vehicle: "", driver: "", pickup: "", location: "" });
  });

  it("writes a typed pickup time to the vehicle it was typed into", () => {
    vi.useFakeTimers();
    try {
      const onConfigChange = vi.fn();
      const entries = [
        { id: "v1", vehicle: "Van", driver: "", pickup: "", location: "" },
        { id: "v2", vehicle: "Truck", driver: "", pickup: "", location: "" },
      ];
      draw("editor", { layout: layoutOf([block("t", "transport", { entries })]), onConfigChange });
      const pickups = screen.getAllByLabelText("Pickup time");
      fireEvent.focus(pickups[1]!);
      fireEvent.change(pickups[1]!, { target: { value: "6a" } });
      act(() => vi.advanceTimersByTime(400));
      expect(onConfigChange).toHaveBeenCalledWith("p1", "t", { entries: [entries[0], { ...entries[1], pickup: "06:00" }] });
    } finally {
      vi.useRealTimers();
    }
  });
});
