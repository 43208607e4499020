import { describe, expect, it } from "vitest";

import type { InlineItem, TableCell, TableContent } from "../documentContent";
import { columnLabel } from "../formula";
import { evaluateTableFormulas, rectangleStats } from "../tableFormulas";

// A table from rows of cell texts; "=..." texts become formula cells.
function table(rows: string[][], spans: Record<string, { colspan?: number; rowspan?: number }> = {}): TableContent {
  return {
    type: "tableContent",
    rows: rows.map((cells, r) => ({
      cells: cells.map((text, c): TableCell | InlineItem[] => {
        const content: InlineItem[] = text.startsWith("=")
          ? [{ type: "tableFormula", props: { expression: text.slice(1), result: "", error: "" } }]
          : text === ""
            ? []
            : [{ type: "text", text, styles: {} }];
        const span = spans[`${r}:${c}`];
        return span ? { type: "tableCell", props: span, content } : content;
      }),
    })),
  };
}

const shownAt = (content: TableContent, key = "0:0") => evaluateTableFormulas(content).get(key)?.display;

describe("evaluateTableFormulas", () => {
  it.each([
    ["=A2", [["$1,200.50"]], "1200.5"],
    ["=A2", [["15%"]], "0.15"],
    ["=A2", [["abc"]], "#VALUE!"],
    ["=SUM(A2:A4)", [[""], [""], [""]], "0"],
    ["=SUM(A2:A4)", [["1"], ["2"], ["3"]], "6"],
    ["=sum(a2:a4)", [["1"], ["2"], ["3"]], "6"],
    ["=$A$2+A$3", [["1"], ["2"]], "3"],
    ["=SUM(A2:A4)", [["1"], ["n/a"], ["3"]], "#VALUE!"],
    ["=AVERAGE(A2:A4)", [["2"], [""], ["4"]], "3"],
    ["=COUNT(A2:A4)", [["2"], [""], ["4"]], "2"],
    ["=COUNT(A2:A4)", [["2"], ["n/a"], ["4"]], "2"],
    ["=MIN(A2:A3)", [["-2"], ["5"]], "-2"],
    ["=AVERAGE()", [], "#DIV/0!"],
    ["=MAX()", [], "0"],
    ["=A2/0", [["1"]], "#DIV/0!"],
    ["=FOO(1)", [], "#NAME?"],
    ["=A2+", [["1"]], "#ERROR!"],
    ["=SUM(1", [], "#ERROR!"],
    ["=1 ? 2", [], "#ERROR!"],
    ["=Z99", [], "#REF!"],
    ["=SUM(A2:3)", [["1"]], "#REF!"],
    ["=A2:B2", [["1", "2"]], "#ERROR!"],
    ["=1+A2:B2", [["1", "2"]], "#VALUE!"],
    ["=2^3^2", [], "64"],
    ["=-2^2", [], "4"],
    ["=0.1+0.2", [], "0.3"],
    ["=1/3", [], "0.3333333333"],
    ["=.5+1.", [], "1.5"],
    ["=(1+2)*3-4/2", [], "7"],
  ])("%s over %j shows %s", (formula, below, shown) => {
    expect(shownAt(table([[formula, ""], ...below.map((row) => [...row, ""])]))).toBe(shown);
  });

  it("reports a cycle on both cells and passes a failing cell's code on to its readers", () => {
    const results = evaluateTableFormulas(
      table([
        ["=B1", "=A1", "=A2"],
        ["=1/0", "", ""],
      ]),
    );
    expect(results.get("0:0")?.error).toBe("#CYCLE!");
    expect(results.get("0:1")?.error).toBe("#CYCLE!");
    expect(results.get("0:2")).toEqual({ value: null, display: "#DIV/0!", error: "#DIV/0!" });
  });

  it("reads a merged cell at every position it covers, once per range", () => {
    const merged = table([["5", "=B1", "=SUM(A1:B1)"]], { "0:0": { colspan: 2 } });
    const results = evaluateTableFormulas(merged);
    // The first cell covers A1 and B1, so the formula cells sit at C1 and D1.
    expect(results.get("0:1")?.display).toBe("5");
    expect(results.get("0:2")?.display).toBe("5");
  });
});

describe("rectangleStats", () => {
  it("counts the same numbers that COUNT of the range counts", () => {
    const content = table([["1"], [""], ["x"], ["=A1*4"], ["=COUNT(A1:A4)"]]);
    const withResults = structuredClone(content);
    for (const [key, result] of evaluateTableFormulas(content)) {
      const [row, cell] = key.split(":").map(Number);
      const item = (withResults.rows[row!]!.cells[cell!] as InlineItem[])[0] as { props: Record<string, string> };
      item.props.result = result.display;
    }
    const stats = rectangleStats(withResults, { row: 0, col: 0 }, { row: 3, col: 0 });
    expect(stats).toMatchObject({ cellCount: 4, numericCount: 2, sum: 5, average: 2.5, min: 1, max: 4 });
    expect(evaluateTableFormulas(content).get("4:0")?.display).toBe(String(stats.numericCount));
  });
});

describe("columnLabel", () => {
  it.each([
    [0, "A"],
    [25, "Z"],
    [26, "AA"],
    [27, "AB"],
    [701, "ZZ"],
    [702, "AAA"],
  ])("%i is %s", (index, label) => expect(columnLabel(index)).toBe(label));
});
