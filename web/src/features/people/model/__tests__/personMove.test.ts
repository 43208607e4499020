import { describe, expect, it } from "vitest";

import {
  isExistingCharacter,
  lossHeading,
  moveErrorText,
  moveInputProblem,
  moveLossList,
  type MovePreview,
  type PersonKind,
} from "../personMove";

const DAYS = [
  { id: "d1", label: "Day 1" },
  { id: "d2", label: "Harbour" },
];

function preview(kind: PersonKind, row: Record<string, unknown>, extra: Partial<MovePreview> = {}): MovePreview {
  return {
    projectId: "p1",
    source: { kind, row: { id: "m1", project_id: "p1", ...row } },
    to: kind === "cast" ? "crew" : "cast",
    displayName: "Someone",
    dayRows: [],
    shotLinkCount: 0,
    customFields: [],
    shootDays: DAYS,
    contactDefaultRole: null,
    ...extra,
  };
}

const dayRow = (shootDayId: string, fields: Record<string, string | null>) => ({
  shoot_day_id: shootDayId,
  call_time: null,
  role_override: null,
  notes: null,
  is_removed: false,
  ...fields,
});

describe("what a move clears", () => {
  it.each<[string, MovePreview, string[]]>([
    ["nothing for a plain crew member", preview("crew", { name: "Ben", role: "Crew", status: "pending" }), []],
    [
      "a crew member's role and answered status",
      preview("crew", { name: "Ben", role: "Gaffer", status: "confirmed" }),
      ["Role: Gaffer", "Status: confirmed"],
    ],
    [
      "a crew member's wrap times by day",
      preview(
        "crew",
        { name: "Ben", role: "" },
        { dayRows: [dayRow("d1", { wrap_time: "19:00" }), dayRow("dx", { wrap_time: "20:30" }), dayRow("d2", {})] },
      ),
      ["Wrap times: Day 1: 19:00; a day: 20:30"],
    ],
    [
      "no character name when the actor's name is the same one",
      preview("cast", { actor_name: "Det. Hale", character_name: "det hale" }),
      [],
    ],
    [
      "a cast member's character, agent, union, role type and shots",
      preview(
        "cast",
        { actor_name: "Ada Stone", character_name: "Mara", agent_name: "Kay", union_status: "SAG", role_type: "featured_extra" },
        { shotLinkCount: 1 },
      ),
      ["Character name: Mara", "Agent: Kay", "Union status: SAG", "Role type: Featured Extra", "Shot list assignments: 1 shot"],
    ],
    [
      "talent call details with only the parts present",
      preview(
        "cast",
        { actor_name: "Ada", character_name: "Ada" },
        {
          shotLinkCount: 3,
          dayRows: [dayRow("d1", { hmu_time: "06:00", status: "SW" }), dayRow("d2", { pickup_time: "05:30" }), dayRow("d1", {})],
        },
      ),
      ["Shot list assignments: 3 shots", "Talent call details: Day 1: HMU 06:00, status SW; Harbour: pickup 05:30"],
    ],
    [
      "custom field values with their labels",
      preview("crew", { name: "Ben", role: "crew" }, { customFields: [{ fieldId: "f1", label: "Shirt size", value: "L" }] }),
      ["Shirt size: L"],
    ],
  ])("lists %s", (_case, movePreview, expected) => {
    expect(moveLossList(movePreview).map((loss) => `${loss.label}: ${loss.value}`)).toEqual(expected);
  });

  it("counts the details of the kind the person leaves", () => {
    expect(lossHeading(1, "cast")).toBe("1 cast detail will be cleared");
    expect(lossHeading(3, "crew")).toBe("3 crew details will be cleared");
  });
});

describe("what a move needs", () => {
  it.each<[string, MovePreview, Parameters<typeof moveInputProblem>[1], string | null]>([
    ["a role to crew", preview("cast", { actor_name: "Ada" }), { to: "crew", role: "  " }, "A crew member needs a role"],
    [
      "a name when nobody plays the role",
      preview("cast", { actor_name: "" }),
      { to: "crew", role: "Grip", name: " " },
      "A crew member needs a name",
    ],
    ["the actor's name as the crew name", preview("cast", { actor_name: "Ada" }), { to: "crew", role: "Grip" }, null],
    [
      "a character name to cast",
      preview("crew", { name: "Ben" }),
      { to: "cast", characterName: "" },
      "A cast member needs a character name",
    ],
    ["nothing more with a character name", preview("crew", { name: "Ben" }), { to: "cast", characterName: "Lamplighter" }, null],
  ])("asks for %s", (_case, movePreview, input, problem) => {
    expect(moveInputProblem(movePreview, input)).toBe(problem);
  });

  it("knows a character the project already has, ignoring case and punctuation", () => {
    expect(isExistingCharacter("det. HALE", ["Mara", "Det Hale"])).toBe(true);
    expect(isExistingCharacter("Lamplighter", ["Mara", "Det Hale"])).toBe(false);
    expect(isExistingCharacter("  ", ["", "Mara"])).toBe(false);
  });
});

describe("a failed move", () => {
  it.each([
    [
      { code: "23505", message: "duplicate key value violates unique constraint" },
      "A cast member with that character name already exists in this project",
    ],
    [{ code: "P0002", message: "This person no longer exists" }, "This person no longer exists"],
    [
      { code: "42501", message: "permission denied" },
      "You do not have permission to make this change. Ask the project owner for edit access.",
    ],
    [new Error("A crew member needs a role"), "A crew member needs a role"],
  ])("reads %o as %s", (error, text) => {
    expect(moveErrorText(error)).toBe(text);
  });
});
