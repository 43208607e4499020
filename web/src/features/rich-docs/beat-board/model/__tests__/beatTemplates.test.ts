import { describe, expect, it } from "vitest";

import { BEAT_TEMPLATES, beatsFromTemplate, searchBeatTemplates, templateColorToken, type TemplateColorName } from "../beatTemplates";

describe("BEAT_TEMPLATES", () => {
  it("holds eleven templates with unique ids and a description for every beat", () => {
    expect(BEAT_TEMPLATES).toHaveLength(11);
    expect(new Set(BEAT_TEMPLATES.map((t) => t.id)).size).toBe(11);
    for (const template of BEAT_TEMPLATES) {
      for (const beat of template.beats) expect(beat.description.trim(), `${template.id}: ${beat.title}`).not.toBe("");
    }
  });

  it.each([
    ["three-act", 8],
    ["heros-journey", 12],
    ["fifteen-beat-sheet", 15],
    ["story-circle", 8],
    ["seven-point", 7],
    ["five-part-pyramid", 5],
    ["kishotenketsu", 4],
    ["story-spine", 7],
    ["eight-sequence", 8],
    ["crisis-curve", 6],
    ["twenty-two-steps", 22],
  ])("%s has %i beats", (id, count) => {
    expect(BEAT_TEMPLATES.find((t) => t.id === id)?.beats).toHaveLength(count);
  });
});

describe("templateColorToken", () => {
  it.each<[TemplateColorName, string]>([
    ["slate", "preset:sky"],
    ["teal", "preset:emerald"],
    ["rose", "preset:rose"],
    ["amber", "preset:amber"],
    ["sage", "preset:amber"],
    ["lav", "preset:violet"],
  ])("%s is %s", (name, token) => {
    expect(templateColorToken(name)).toBe(token);
  });
});

describe("beatsFromTemplate", () => {
  it("makes new beats with fresh ids, the template's texts and preset colours", () => {
    let n = 0;
    const beats = beatsFromTemplate(BEAT_TEMPLATES[0]!, () => `id-${(n += 1)}`);
    expect(beats[0]).toEqual({
      id: "id-1",
      title: "Setup",
      description: "Establish the protagonist, their world, and the status quo before anything changes.",
      color: "preset:sky",
    });
    expect(beats.map((b) => b.color).slice(5)).toEqual(["preset:emerald", "preset:amber", "preset:amber"]);
    expect(new Set(beats.map((b) => b.id)).size).toBe(8);
  });
});

describe("searchBeatTemplates", () => {
  it.each([
    ["", 11],
    ["   ", 11],
    ["MIDPOINT", ["three-act", "fifteen-beat-sheet", "seven-point"]],
    ["elixir", ["heros-journey"]],
    ["film & tv", ["story-circle"]],
    ["dark night", ["fifteen-beat-sheet"]],
    ["nothing like this", []],
  ])("%j finds %j", (query, expected) => {
    const found = searchBeatTemplates(query).map((t) => t.id);
    if (typeof expected === "number") expect(found).toHaveLength(expected);
    else expect(found).toEqual(expected);
  });
});
