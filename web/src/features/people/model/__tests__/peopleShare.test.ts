import { describe, expect, it } from "vitest";

import {
  peopleShareScopeSummary,
  peopleShareUrl,
  personInitials,
  readSharedPeople,
  shareablePhotoSrc,
  sharedCastRow,
  sharedCrewRow,
  sharedPeopleSubtitle,
} from "../peopleShare";

describe("people links", () => {
  it.each([
    ["all", "All people"],
    ["cast", "Cast only"],
    ["crew", "Crew only"],
    [null, "All people"],
  ])("names the scope %s as %s", (scope, summary) => {
    expect(peopleShareScopeSummary(scope)).toBe(summary);
  });

  it("builds the public address from the origin and token", () => {
    expect(peopleShareUrl("abc123", "https://app.example")).toBe("https://app.example/share/people/abc123");
  });
});

describe("the public contact sheet", () => {
  it.each([
    [0, 4, "4 crew"],
    [2, 0, "2 cast"],
    [3, 5, "3 cast · 5 crew"],
    [0, 0, "Contact sheet"],
  ])("with %i cast and %i crew reads %s under the title", (cast, crew, subtitle) => {
    expect(sharedPeopleSubtitle(cast, crew)).toBe(subtitle);
  });

  it.each([
    ["https://cdn.example/a.jpg", "https://cdn.example/a.jpg"],
    ["http://cdn.example/a.jpg", "http://cdn.example/a.jpg"],
    ["avatars/user-1/a.jpg", null],
    ["javascript:alert(1)", null],
    ["data:image/png;base64,AAAA", null],
    ["", null],
    [null, null],
  ])("shows the photo %s as %s", (url, src) => {
    expect(shareablePhotoSrc(url)).toBe(src);
  });

  it.each([
    ["Ada Stone", "AS"],
    ["  ben   grey  junior ", "BG"],
    ["Unnamed", "U"],
  ])("draws %s as the initials %s", (name, initials) => {
    expect(personInitials(name)).toBe(initials);
  });

  it("names a cast member by the actor, else Unnamed, with the character as the detail", () => {
    const base = { id: "c1", email: null, phone: null, notes: null, photo_url: null };
    expect(sharedCastRow({ ...base, actor_name: "Ada Stone", character_name: "Mara" })).toMatchObject({
      name: "Ada Stone",
      detail: "as Mara",
    });
    expect(sharedCastRow({ ...base, actor_name: "  ", character_name: "Mara" })).toMatchObject({ name: "Unnamed", detail: "as Mara" });
    expect(sharedCastRow({ ...base, actor_name: "Ada Stone", character_name: null })).toMatchObject({ detail: "" });
    expect(sharedCrewRow({ ...base, name: "Ben Grey", role: "Gaffer" })).toMatchObject({ name: "Ben Grey", detail: "Gaffer" });
  });

  it("takes only the fields it shows from what the backend sent", () => {
    const sheet = readSharedPeople({
      project_title: "Low Tide",
      shared_at: "2031-03-04T10:00:00Z",
      last_updated: null,
      branding: { primary_color: "#112233", font_family: 7 },
      cast: [{ id: "c1", actor_name: "Ada", character_name: "Mara", email: "ada@example.com", pay_rate: 900, deal_memo: "secret" }, "junk"],
      crew: "not a list",
    });
    expect(sheet?.cast).toEqual([
      { id: "c1", actor_name: "Ada", character_name: "Mara", email: "ada@example.com", phone: null, notes: null, photo_url: null },
    ]);
    expect(sheet?.crew).toEqual([]);
    expect(sheet?.branding).toEqual({ name: null, logo_url: null, primary_color: "#112233", font_family: null });
    expect(readSharedPeople(null)).toBeNull();
  });
});
