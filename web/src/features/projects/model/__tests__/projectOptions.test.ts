import { describe, expect, it } from "vitest";

import { CURRENCIES, projectStatusForStage } from "../projectOptions";

describe("projectStatusForStage", () => {
  it.each([
    ["Development", "Pre-Prod"],
    ["Pre-Production", "Pre-Prod"],
    ["Production", "Production"],
    ["Post-Production", "Post-Prod"],
    ["Distribution", "Post-Prod"],
    ["", "Pre-Prod"],
    ["Late POSTing", "Post-Prod"],
    ["distribution", "Post-Prod"],
    ["PRODUCTION", "Production"],
    ["Pre-production week", "Pre-Prod"],
  ])("%j gives %s", (stage, status) => {
    expect(projectStatusForStage(stage)).toBe(status);
  });
});

it("lists the currencies with their code first and AUD as the first", () => {
  expect(CURRENCIES).toHaveLength(35);
  expect(CURRENCIES[0]).toEqual({ code: "AUD", label: "AUD: Australian Dollar" });
  expect(CURRENCIES.at(-1)).toEqual({ code: "EGP", label: "EGP: Egyptian Pound" });
});
