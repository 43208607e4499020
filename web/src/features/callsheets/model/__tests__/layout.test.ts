import { describe, expect, it } from "vitest";

import {
  BLOCK_REGISTRY,
  CALLSHEET_BLOCK_KINDS,
  defaultCallsheetLayout,
  isColumnVisible,
  layoutForNewCallsheet,
  layoutFromTemplate,
  layoutOrDefault,
  STARTER_TEMPLATES,
  type CallsheetLayout,
} from "../layout";
import {
  addBlock,
  deleteBlock,
  duplicateBlock,
  moveBlockOnPage,
  moveBlockToPage,
  orderAfterDrop,
  reorderBlocks,
  replaceBlockConfig,
  toggleBlockHidden,
} from "../layoutOperations";

const SHEET_ID = "9f2b4c1e-7a3d-4e8f-9b0a-1c2d3e4f5a6b";

function counter() {
  let n = 0;
  return () => `id-${++n}`;
}

// Pages given as lists of "<type>:<id>" blocks, so a case reads as the sheet it describes.
function sheet(...pages: string[][]): CallsheetLayout {
  return {
    version: 1,
    pageSize: "letter",
    pageOrientation: "portrait",
    globalConfig: { showWeather: true },
    pages: pages.map((blocks, index) => ({
      id: `p${index + 1}`,
      blocks: blocks.map((entry) => {
        const [type, id] = entry.split(":") as [string, string];
        return { id, type, config: {} };
      }),
    })),
  };
}

const shape = (layout: CallsheetLayout) => layout.pages.map((page) => page.blocks.map((block) => block.id));

describe("the block registry", () => {
  it("holds the eighteen kinds in order, with their singleton flags", () => {
    expect(CALLSHEET_BLOCK_KINDS).toHaveLength(18);
    expect(CALLSHEET_BLOCK_KINDS.slice(0, 3)).toEqual(["header", "production_info", "schedule_grid"]);
    expect(CALLSHEET_BLOCK_KINDS.filter((kind) => BLOCK_REGISTRY[kind].singleton)).toEqual([
      "header",
      "production_info",
      "schedule_grid",
      "advance_schedule",
      "cast_list",
      "crew_list",
      "locations",
      "dept_notes",
      "footer_notes",
    ]);
  });

  it("gives new blocks their own copy of the defaults", () => {
    const layout = addBlock(sheet([]), "meals", counter()).layout;
    const meals = layout.pages[0]?.blocks[0]?.config.meals as { id: string }[];
    meals.push({ id: "dinner" });
    expect(BLOCK_REGISTRY.meals.defaultConfig.meals).toHaveLength(2);
  });

  it.each([
    [{}, "schedule", "customDescription", false],
    [{ columns: { customDescription: true } }, "schedule", "customDescription", true],
    [{ columns: { scene: "no" } }, "schedule", "scene", true],
    [{ columns: { name: false } }, "crew", "name", true],
    [{ columns: { email: true } }, "crew", "email", true],
  ] as const)("column visibility of %j %s.%s is %s", (config, set, key, visible) => {
    expect(isColumnVisible(config, set, key)).toBe(visible);
  });
});

describe("empty layouts and templates", () => {
  it.each([null, "x", {}, { version: 1 }])("%j opens as the default layout", (stored) => {
    const { layout, isLayoutEmpty } = layoutOrDefault(stored, SHEET_ID);
    expect(isLayoutEmpty).toBe(true);
    expect(layout.pages.map((page) => page.blocks.map((block) => block.type))).toEqual([["header", "schedule_grid", "cast_list"]]);
  });

  it("gives a sheet not laid out yet the same default layout on every load, with ids of its own", () => {
    const first = layoutOrDefault(null, SHEET_ID).layout;
    expect(layoutOrDefault({}, SHEET_ID).layout).toEqual(first);
    const ids = [first.pages[0]!.id, ...first.pages[0]!.blocks.map((block) => block.id)];
    expect(new Set(ids).size).toBe(4);
    expect(ids.every((id) => /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(id))).toBe(true);
    const other = layoutOrDefault(null, "5c1d2e3f-0000-4000-8000-00000000000b").layout;
    expect(other.pages[0]!.id).not.toBe(first.pages[0]!.id);
  });

  it("keeps a block of an unknown kind in a stored layout", () => {
    const stored = sheet(["header:h", "sparkles:s"]);
    expect(layoutOrDefault(stored, SHEET_ID).layout).toBe(stored);
  });

  it("builds every starter template with fresh ids", () => {
    const full = layoutFromTemplate(
      STARTER_TEMPLATES.find((template) => template.id === "full")!,
      counter(),
    );
    expect(full.pages.map((page) => page.blocks.length)).toEqual([4, 3, 5]);
    expect(new Set(full.pages.flatMap((page) => [page.id, ...page.blocks.map((block) => block.id)])).size).toBe(15);
  });
});

describe("settings carried into a new call sheet", () => {
  it.each([
    ["no sibling", null],
    ["a sibling without settings", { pages: [{ blocks: [{ type: "header", config: {} }] }] }],
  ])("%s gives no layout", (_, sibling) => {
    expect(layoutForNewCallsheet(sibling)).toBeNull();
  });

  it("starts from the default blocks with the sibling's company name", () => {
    const sibling = {
      globalConfig: { accent: "red" },
      pages: ["junk", { blocks: [{ type: "cast_list" }, { type: "header", config: { companyName: "Ferry Films" } }] }],
    };
    const layout = layoutForNewCallsheet(sibling, counter())!;
    expect(layout.globalConfig).toEqual({ showWeather: true, accent: "red" });
    expect(layout.pages[0]?.blocks.map((block) => block.type)).toEqual(["header", "schedule_grid", "cast_list"]);
    expect(layout.pages[0]?.blocks[0]?.config).toEqual({ showWeather: true, showLogo: true, companyName: "Ferry Films" });
  });

  it("reads an older layout's repeated header", () => {
    const layout = layoutForNewCallsheet({ repeatedHeader: { type: "header", config: { companyPhone: "555" } } }, counter())!;
    expect(layout.pages[0]?.blocks[0]?.config.companyPhone).toBe("555");
  });
});

describe("layout operations", () => {
  it.each([
    ["a second cast list is refused", sheet(["header:h", "cast_list:c"]), "cast_list", [["h", "c"]]],
    ["a second meals block goes to the end of the last page", sheet(["meals:m"], ["divider:d"]), "meals", [["m"], ["d", "id-1"]]],
    ["a header goes first on page 1", sheet(["cast_list:c"], ["divider:d"]), "header", [["id-1", "c"], ["d"]]],
  ])("add: %s", (_, layout, type, expected) => {
    expect(shape(addBlock(layout, type, counter()).layout)).toEqual(expected);
  });

  it.each([
    ["up", "b", [["b", "a", "c"]]],
    ["up", "a", [["a", "b", "c"]]],
    ["down", "c", [["a", "b", "c"]]],
  ] as const)("move %s %s", (direction, id, expected) => {
    expect(shape(moveBlockOnPage(sheet(["divider:a", "divider:b", "divider:c"]), id, direction))).toEqual(expected);
  });

  it.each([
    ["next from the last page opens a page", "b", "next", [["a"], ["b"]]],
    ["previous from the first page changes nothing", "a", "previous", [["a", "b"]]],
  ] as const)("move to page: %s", (_, id, direction, expected) => {
    expect(shape(moveBlockToPage(sheet(["divider:a", "divider:b"]), id, direction, counter()))).toEqual(expected);
  });

  it("duplicates a divider right after itself and selects the copy; a header is never duplicated", () => {
    const layout = sheet(["header:h", "divider:d", "cast_list:c"]);
    layout.pages[0]!.blocks[1]!.config = { style: "dashed" };
    const copy = duplicateBlock(layout, "d", counter());
    expect(shape(copy.layout)).toEqual([["h", "d", "id-1", "c"]]);
    expect(copy.layout.pages[0]?.blocks[2]?.config).toEqual({ style: "dashed" });
    expect(copy.select).toBe("id-1");
    expect(duplicateBlock(layout, "h").layout).toBe(layout);
  });

  it("deletes a block and clears the selection only when it was selected", () => {
    const layout = sheet(["divider:a"], ["divider:b"]);
    expect(deleteBlock(layout, "b", "b")).toEqual({ layout: sheet(["divider:a"], []), select: null });
    expect(deleteBlock(layout, "b", "a").select).toBeUndefined();
  });

  it("toggles hidden and replaces a configuration whole, leaving the input as it was", () => {
    const layout = sheet(["divider:a"]);
    const hidden = toggleBlockHidden(layout, "a");
    expect(hidden.pages[0]?.blocks[0]?.config).toEqual({ hidden: true });
    expect(toggleBlockHidden(hidden, "a").pages[0]?.blocks[0]?.config).toEqual({ hidden: false });
    expect(replaceBlockConfig(hidden, "a", { style: "dotted" }).pages[0]?.blocks[0]?.config).toEqual({ style: "dotted" });
    expect(layout.pages[0]?.blocks[0]?.config).toEqual({});
  });
});

describe("reordering from the section list", () => {
  it.each([
    [
      "six blocks over two even pages",
      sheet(["header:h", "divider:a", "divider:b"], ["divider:c", "divider:d", "divider:e"]),
      ["e", "d", "c", "b", "a"],
      [
        ["h", "e", "d"],
        ["c", "b", "a"],
      ],
    ],
    [
      "three and one blocks over two pages become two and two",
      sheet(["header:h", "divider:a", "divider:b"], ["divider:c"]),
      ["h", "c", "a", "b"],
      [
        ["h", "c"],
        ["a", "b"],
      ],
    ],
    [
      "seven blocks over three pages give three, three and one",
      sheet(["header:h", "divider:a"], ["divider:b", "divider:c"], ["divider:d", "divider:e", "divider:f"]),
      ["h", "a", "b", "c", "d", "e", "f"],
      [["h", "a", "b"], ["c", "d", "e"], ["f"]],
    ],
    [
      "a header moved down the sheet goes back to the top",
      sheet(["divider:a", "header:h"], ["divider:b", "divider:c"]),
      ["a", "h", "c", "b"],
      [
        ["h", "a"],
        ["c", "b"],
      ],
    ],
    ["the header is moved to the front", sheet(["divider:a", "header:h", "divider:b"]), ["b", "a"], [["h", "b", "a"]]],
    ["blocks the order leaves out are kept at the end", sheet(["header:h", "divider:a", "divider:b"]), ["b", "x"], [["h", "b", "a"]]],
  ])("%s", (_, layout, order, expected) => {
    expect(shape(reorderBlocks(layout, order))).toEqual(expected);
  });

  it("keeps the page ids", () => {
    const layout = defaultCallsheetLayout(counter());
    expect(reorderBlocks(layout, []).pages[0]?.id).toBe(layout.pages[0]?.id);
  });

  it.each([
    ["down past its neighbour", "a", "b", ["h", "b", "a", "c"]],
    ["up onto the first section", "c", "a", ["h", "c", "a", "b"]],
    ["onto itself", "a", "a", ["h", "a", "b", "c"]],
    ["onto an unknown row", "a", "x", ["h", "a", "b", "c"]],
  ])("dropping a row %s gives the order of every block", (_, dragged, target, expected) => {
    expect(orderAfterDrop(sheet(["header:h", "divider:a"], ["divider:b", "divider:c"]), dragged, target)).toEqual(expected);
  });
});
