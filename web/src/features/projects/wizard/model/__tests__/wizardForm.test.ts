import { describe, expect, it } from "vitest";

import { CUSTOM_OPTION } from "../../../model/projectOptions";
import { INITIAL_WIZARD_FORM, isStepValid, projectInsertOf, type WizardForm } from "../wizardForm";

const form = (patch: Partial<WizardForm>): WizardForm => ({ ...INITIAL_WIZARD_FORM, ...patch });

describe("isStepValid", () => {
  it.each([
    ["no name", form({}), false],
    ["a name of spaces", form({ name: "   " }), false],
    ["a name", form({ name: "Night Train" }), true],
    ["a custom type of spaces", form({ name: "N", type: CUSTOM_OPTION, customType: "  " }), false],
    ["a custom type", form({ name: "N", type: CUSTOM_OPTION, customType: "Opera" }), true],
    ["an empty custom stage", form({ name: "N", stage: CUSTOM_OPTION }), false],
    ["a listed stage", form({ name: "N", stage: "Production" }), true],
  ])("step 0 with %s: %s", (_, values, valid) => {
    expect(isStepValid(0, values)).toBe(valid);
  });

  it("never holds the later steps back", () => {
    expect(isStepValid(1, INITIAL_WIZARD_FORM)).toBe(true);
    expect(isStepValid(2, INITIAL_WIZARD_FORM)).toBe(true);
  });
});

describe("projectInsertOf", () => {
  const target = { userId: "u1", folderId: null, workspaceId: "w1" };

  it("stores an empty form as nulls with the default currency and status", () => {
    expect(projectInsertOf(form({ name: "  Night Train  " }), target)).toEqual({
      user_id: "u1",
      title: "Night Train",
      type: null,
      stage: null,
      status: "Pre-Prod",
      currency: "AUD",
      start_date: null,
      end_date: null,
      director: null,
      dp: null,
      aspect_ratio: null,
      folder_id: null,
      workspace_id: "w1",
    });
  });

  it("keeps custom texts as typed, trims the people and writes calendar dates", () => {
    const row = projectInsertOf(
      form({
        name: "Docs",
        type: CUSTOM_OPTION,
        customType: " Opera film ",
        stage: CUSTOM_OPTION,
        customStage: "Post sound",
        aspectRatio: "16:9 - HD Standard",
        director: "  Ana  ",
        dp: " ",
        startDate: new Date(2027, 0, 5),
        endDate: new Date(2027, 1, 28),
      }),
      { ...target, folderId: "f1" },
    );
    expect(row).toMatchObject({
      type: " Opera film ",
      stage: "Post sound",
      status: "Post-Prod",
      aspect_ratio: "16:9 - HD Standard",
      director: "Ana",
      dp: null,
      start_date: "2027-01-05",
      end_date: "2027-02-28",
      folder_id: "f1",
    });
  });
});
