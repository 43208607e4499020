import { describe, expect, it, vi } from "vitest";

import type { EquipmentItem } from "../../model/equipment";
import { gearRowEdits } from "../gearRowEdits";

const item = { id: "e1", name: "Lens" } as EquipmentItem;
const editor = () => {
  const onSave = vi.fn();
  const onSetOwner = vi.fn();
  return { onSave, onSetOwner, edits: gearRowEdits(item, { onSave, onSetOwner, deptLabel: String, showOwnerAddress: false }) };
};

describe("gearRowEdits", () => {
  it.each([
    ["a name, trimmed", (e: ReturnType<typeof gearRowEdits>) => e.saveName("  Zoom  "), [{ name: "Zoom" }]],
    ["no blank name", (e: ReturnType<typeof gearRowEdits>) => e.saveName("   "), null],
    ["a cleared address as nothing", (e: ReturnType<typeof gearRowEdits>) => e.saveText("owner_address")("  "), [{ owner_address: null }]],
    ["notes, trimmed", (e: ReturnType<typeof gearRowEdits>) => e.saveText("notes")(" spare "), [{ notes: "spare" }]],
    ["a custom column's text", (e: ReturnType<typeof gearRowEdits>) => e.saveText("cf_lens")(" 35mm"), [{ cf_lens: "35mm" }]],
  ])("saves %s", (_case, edit, saved) => {
    const { onSave, edits } = editor();
    edit(edits);
    expect(onSave.mock.calls).toEqual(saved === null ? [] : [[item, ...saved]]);
  });

  it("hands the owner, as typed, to the owner setter", () => {
    const { onSave, onSetOwner, edits } = editor();
    edits.saveOwner(" North ");
    expect(onSetOwner.mock.calls).toEqual([[item, " North "]]);
    expect(onSave).not.toHaveBeenCalled();
  });

  it("is read-only, and saves nothing, without a save", () => {
    const edits = gearRowEdits(item, { deptLabel: String, showOwnerAddress: false });
    expect(edits.readOnly).toBe(true);
    expect(() => edits.saveName("Zoom")).not.toThrow();
    expect(editor().edits.readOnly).toBe(false);
  });
});
