import { describe, expect, it } from "vitest";
import * as Y from "yjs";

import type { Beat } from "../beatBoardContent";
import {
  appendBeats,
  applyBeatBoardContent,
  applyCustomBeatColor,
  beatsOf,
  BEAT_INDEX_STEP,
  createBeatUndoManager,
  deleteBeat,
  hydrateBeatBoard,
  minimalEdit,
  moveBeat,
  orderedBeatIds,
  readBeatBoardContent,
  reorderBeats,
  setBeatColor,
  setBeatText,
  setCustomBeatColors,
} from "../beatBoardDoc";
import { boardContentOrSeed, seedBeatBoardContent } from "../beatBoardSeed";

const beat = (id: string, title = id.toUpperCase()): Beat => ({ id, title, description: "", color: "" });

function boardOf(...ids: string[]): Y.Doc {
  const doc = new Y.Doc();
  appendBeats(
    doc,
    ids.map((id) => beat(id)),
  );
  return doc;
}

const indexes = (doc: Y.Doc) => orderedBeatIds(doc).map((id) => (beatsOf(doc).get(id) as Y.Map<unknown>).get("idx"));

describe("appendBeats and readBeatBoardContent", () => {
  it("numbers new beats after the last one in steps", () => {
    const doc = boardOf("a", "b");
    appendBeats(doc, [beat("c")]);
    expect(indexes(doc)).toEqual([0, 1024, 2048]);
    expect(readBeatBoardContent(doc).beats.map((b) => b.title)).toEqual(["A", "B", "C"]);
  });

  it("orders equal indexes by id and ignores entries that are not beats", () => {
    const doc = new Y.Doc();
    doc.transact(() => {
      for (const id of ["b", "a"]) {
        const map = new Y.Map<unknown>();
        map.set("idx", 5);
        beatsOf(doc).set(id, map);
      }
      const odd = new Y.Map<unknown>();
      odd.set("idx", Number.NaN);
      beatsOf(doc).set("z", odd);
      beatsOf(doc).set("junk", "not a map");
    });
    expect(orderedBeatIds(doc)).toEqual(["z", "a", "b"]);
  });
});

describe("moveBeat", () => {
  it.each([
    ["to the front", "c", 0, ["c", "a", "b", "d"]],
    ["to the end", "a", 3, ["b", "c", "d", "a"]],
    ["past the end, clamped", "a", 99, ["b", "c", "d", "a"]],
    ["into the middle", "d", 1, ["a", "d", "b", "c"]],
    ["down by one", "a", 1, ["b", "a", "c", "d"]],
  ])("moves %s", (_name, id, target, expected) => {
    const doc = boardOf("a", "b", "c", "d");
    expect(moveBeat(doc, id, target)).toEqual({ moved: true, renormalized: false });
    expect(orderedBeatIds(doc)).toEqual(expected);
  });

  it.each([
    ["a missing beat", "x", 0],
    ["a beat already there", "b", 1],
  ])("leaves %s alone", (_name, id, target) => {
    const doc = boardOf("a", "b", "c");
    expect(moveBeat(doc, id, target)).toEqual({ moved: false, renormalized: false });
    expect(indexes(doc)).toEqual([0, 1024, 2048]);
  });

  it("renumbers the board when no number fits between two neighbours", () => {
    const doc = boardOf("a", "b", "c");
    const low = 1;
    (beatsOf(doc).get("a") as Y.Map<unknown>).set("idx", low);
    (beatsOf(doc).get("b") as Y.Map<unknown>).set("idx", low + Number.EPSILON);
    expect(moveBeat(doc, "c", 1)).toEqual({ moved: true, renormalized: true });
    expect(orderedBeatIds(doc)).toEqual(["a", "c", "b"]);
    expect(indexes(doc)).toEqual([0, 512, 1024]);
  });
});

describe("reorderBeats", () => {
  it.each([
    ["the same order", ["a", "b", "c", "d"], { moved: false, renormalized: false }],
    ["one beat moved", ["b", "c", "a", "d"], { moved: true, renormalized: false }],
    ["a reversal", ["d", "c", "b", "a"], { moved: true, renormalized: true }],
  ])("applies %s", (_name, order, result) => {
    const doc = boardOf("a", "b", "c", "d");
    expect(reorderBeats(doc, order)).toEqual(result);
    expect(orderedBeatIds(doc)).toEqual(order);
  });
});

describe("applyBeatBoardContent", () => {
  it("replaces the beats, keeps the shared texts of known ones and reorders", () => {
    const doc = boardOf("a", "b");
    const titleOfA = (beatsOf(doc).get("a") as Y.Map<unknown>).get("title");
    applyBeatBoardContent(doc, {
      beats: [{ id: "c", title: "New" }, { id: "a", title: "A2", color: "#abc" }, 7, { id: "" }, { title: "no id" }],
      customBeatColors: ["#112233", 5],
    });
    expect(readBeatBoardContent(doc)).toEqual({
      beats: [
        { id: "c", title: "New", description: "", color: "" },
        { id: "a", title: "A2", description: "", color: "#abc" },
      ],
      customBeatColors: ["#112233"],
    });
    expect((beatsOf(doc).get("a") as Y.Map<unknown>).get("title")).toBe(titleOfA);
  });

  it("keeps one entry of a repeated id, at its later position", () => {
    const doc = new Y.Doc();
    applyBeatBoardContent(doc, { beats: [beat("a", "first"), beat("b"), beat("a", "second")] });
    expect(readBeatBoardContent(doc).beats.map((b) => `${b.id}:${b.title}`)).toEqual(["b:B", "a:second"]);
  });

  it("leaves the palette alone when the content has none", () => {
    const doc = boardOf("a");
    setCustomBeatColors(doc, ["#AABBCC"]);
    applyBeatBoardContent(doc, { beats: [beat("a")] });
    expect(readBeatBoardContent(doc).customBeatColors).toEqual(["#AABBCC"]);
  });
});

describe("minimalEdit and setBeatText", () => {
  it.each([
    ["ab", "a😀b", { index: 1, remove: 0, insert: "😀" }],
    ["😀", "😃", { index: 0, remove: 2, insert: "😃" }],
    ["hello", "help", { index: 3, remove: 2, insert: "p" }],
    ["same", "same", null],
    ["", "new", { index: 0, remove: 0, insert: "new" }],
  ])("%j -> %j", (before, after, edit) => {
    expect(minimalEdit(before, after)).toEqual(edit);
  });

  it("edits the shared text in place and ignores missing beats", () => {
    const doc = boardOf("a");
    setBeatText(doc, "a", "title", "A😀");
    setBeatText(doc, "a", "description", "went north");
    setBeatText(doc, "missing", "title", "x");
    expect(readBeatBoardContent(doc).beats).toEqual([{ id: "a", title: "A😀", description: "went north", color: "" }]);
  });
});

describe("colours on the board", () => {
  it("adds a custom colour to the palette and the beat in one step, and removing it keeps the beat's colour", () => {
    const doc = boardOf("a", "b");
    const undo = createBeatUndoManager(doc);
    applyCustomBeatColor(doc, "a", "#abc");
    expect(readBeatBoardContent(doc).customBeatColors).toEqual(["#AABBCC"]);
    setCustomBeatColors(doc, []);
    expect(readBeatBoardContent(doc).beats[0]!.color).toBe("#abc");
    undo.stopCapturing();
    setBeatColor(doc, "b", "preset:sky");
    undo.undo();
    expect(readBeatBoardContent(doc).beats[1]!.color).toBe("");
  });
});

describe("undo", () => {
  it("tracks local edits only", () => {
    const doc = boardOf("a");
    const undo = createBeatUndoManager(doc);
    applyBeatBoardContent(doc, { beats: [beat("a"), beat("imported")] });
    deleteBeat(doc, "a");
    undo.undo();
    expect(orderedBeatIds(doc)).toEqual(["a", "imported"]);
    expect(undo.canUndo()).toBe(false);
  });
});

describe("hydrateBeatBoard", () => {
  it("fills an empty document once and never overwrites content", () => {
    const doc = new Y.Doc();
    expect(hydrateBeatBoard(doc, { beats: [beat("a")] })).toBe(true);
    expect(hydrateBeatBoard(doc, { beats: [beat("b")] })).toBe(false);
    expect(orderedBeatIds(doc)).toEqual(["a"]);
  });

  it("fills an empty document even from an empty source", () => {
    const doc = new Y.Doc();
    expect(hydrateBeatBoard(doc, { beats: [], customBeatColors: ["#abc"] })).toBe(true);
    expect(readBeatBoardContent(doc).customBeatColors).toEqual(["#abc"]);
  });

  it.each([
    ["missing content", null],
    ["content without beats", { title: "old" }],
    ["stored beats", { beats: [beat("kept")] }],
  ])("gives two clients opening a new board at once one board (%s)", (_name, stored) => {
    const documentId = "3f1c2a9e-6a52-4f7e-9d0c-4c1e2b3a4d5e";
    const first = new Y.Doc();
    const second = new Y.Doc();
    hydrateBeatBoard(first, boardContentOrSeed(stored, documentId));
    hydrateBeatBoard(second, boardContentOrSeed(stored, documentId));
    Y.applyUpdate(first, Y.encodeStateAsUpdate(second));
    Y.applyUpdate(second, Y.encodeStateAsUpdate(first));
    expect(readBeatBoardContent(first)).toEqual(readBeatBoardContent(second));
    expect(readBeatBoardContent(first).beats).toHaveLength(1);
    setBeatText(first, readBeatBoardContent(first).beats[0]!.id, "title", "Opening");
    Y.applyUpdate(second, Y.encodeStateAsUpdate(first));
    expect(readBeatBoardContent(second).beats[0]!.title).toBe("Opening");
  });

  it("seeds one empty beat whose id and colour follow from the document", () => {
    expect(seedBeatBoardContent("doc-1")).toEqual(seedBeatBoardContent("doc-1"));
    expect(seedBeatBoardContent("doc-1").beats).toEqual([
      { id: "seed-doc-1", title: "", description: "", color: expect.stringMatching(/^preset:/) as unknown as string },
    ]);
  });
});

describe("BEAT_INDEX_STEP", () => {
  it("spaces a replaced board by the step", () => {
    const doc = new Y.Doc();
    applyBeatBoardContent(doc, { beats: [beat("x"), beat("y")] });
    expect(indexes(doc)).toEqual([0, BEAT_INDEX_STEP]);
  });
});
