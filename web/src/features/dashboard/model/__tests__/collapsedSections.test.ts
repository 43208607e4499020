import { describe, expect, it } from "vitest";

import { collapsedSectionsKey, parseCollapsedSections } from "../collapsedSections";

describe("parseCollapsedSections", () => {
  it.each([
    [null, { documents: false, projects: false }],
    ['{"documents":true,"projects":false}', { documents: true, projects: false }],
    ['{"projects":true}', { documents: false, projects: true }],
    ['{"documents":"true","projects":1}', { documents: false, projects: false }],
    ["[true,true]", { documents: false, projects: false }],
    ["true", { documents: false, projects: false }],
    ["null", { documents: false, projects: false }],
    ["{not json", { documents: false, projects: false }],
  ])("reads %s", (stored, expected) => {
    expect(parseCollapsedSections(stored)).toEqual(expected);
  });

  it("keeps one entry per user", () => {
    expect(collapsedSectionsKey("u1")).toBe("rk-dashboard-sections-collapsed:u1");
    expect(collapsedSectionsKey(undefined)).toBe("rk-dashboard-sections-collapsed:anon");
  });
});
