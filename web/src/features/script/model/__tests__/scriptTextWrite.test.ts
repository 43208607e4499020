import { describe, expect, it } from "vitest";

import { createScriptResolver, writeScriptSave } from "../scriptTextWrite";

// Records the backend calls of one write; ensure answers "s-new" (created with the text) or,
// with an existing script, "s-old".
function backend({ existing = false, draft = true } = {}) {
  const calls: string[] = [];
  let known: string | null = null;
  const resolve = createScriptResolver({
    knownId: () => known,
    ensure: async (content) => {
      calls.push(`ensure "${content}"`);
      await Promise.resolve();
      known = existing ? "s-old" : "s-new";
      return known;
    },
  });
  const deps = {
    writeDraft: draft ? async (content: string) => void calls.push(`draft "${content}"`) : null,
    knownId: () => known,
    resolve,
    writeText: async (id: string, content: string) => void calls.push(`write ${id} "${content}"`),
  };
  return { calls, deps, resolve, know: (id: string) => (known = id) };
}

describe("one write of a script's text", () => {
  it.each([
    ["a first save makes the script with its text and writes nothing more", {}, "A", null, ['draft "A"', 'ensure "A"']],
    [
      "a first save that finds a script goes through the call that writes text into it",
      { existing: true },
      "A",
      null,
      ['draft "A"', 'ensure "A"'],
    ],
    ["a blank first save never empties a script it finds", { existing: true }, " ", null, ['draft " "', 'ensure " "']],
    ["a save to a known script writes it there", {}, "B", "s1", ['draft "B"', 'write s1 "B"']],
    ["a blank save to a known script goes to the clearing write", {}, "", "s1", ['draft ""', 'write s1 ""']],
    ["a script opened by id keeps no draft copy", { draft: false }, "B", "s1", ['write s1 "B"']],
  ])("%s", async (_name, options, content, target, expected) => {
    const b = backend(options);
    await writeScriptSave({ content, targetId: target }, b.deps);
    expect(b.calls).toEqual(expected);
  });

  it("writes a text that a shared creation did not carry once the script exists", async () => {
    const b = backend({ draft: false });
    const created = b.resolve("");
    const id = await writeScriptSave({ content: "INT. HOUSE", targetId: null }, b.deps);
    expect(await created).toEqual({ id: "s-new", wrote: true });
    expect(id).toBe("s-new");
    expect(b.calls).toEqual(['ensure ""', 'write s-new "INT. HOUSE"']);
  });

  it("answers a known id without asking the backend", async () => {
    const b = backend();
    b.know("s9");
    expect(await b.resolve("x")).toEqual({ id: "s9", wrote: false });
    expect(b.calls).toEqual([]);
  });
});
