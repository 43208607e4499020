import { describe, expect, it } from "vitest";

import { availableTabs, backToProject, currentTab, groupTabs, type TabContext } from "../tabAvailability";
import { SETTINGS_TABS } from "../../components/settingsTabs";

const personal: TabContext = { layoutSandbox: false, organisationWorkspace: false, ownsWorkspace: true };
const memberOfOrganisation: TabContext = { layoutSandbox: false, organisationWorkspace: true, ownsWorkspace: false };
const ownerOfOrganisation: TabContext = { layoutSandbox: true, organisationWorkspace: true, ownsWorkspace: true };

describe("settings tabs", () => {
  it.each<[string, TabContext, string[]]>([
    ["a personal workspace", personal, ["profile", "personalisation", "notifications", "collaborators", "connected-apps"]],
    [
      "an organisation the user belongs to",
      memberOfOrganisation,
      ["profile", "personalisation", "notifications", "collaborators", "connected-apps", "workspace-members", "workspace-branding"],
    ],
    [
      "an organisation the user owns, with the sandbox flag",
      ownerOfOrganisation,
      [
        "profile",
        "personalisation",
        "preset",
        "notifications",
        "collaborators",
        "connected-apps",
        "workspace-members",
        "workspace-branding",
        "workspace-danger",
      ],
    ],
  ])("in %s shows its tabs in navigation order", (_name, context, ids) => {
    expect(availableTabs(SETTINGS_TABS, context).map((tab) => tab.id)).toEqual(ids);
  });

  it.each<[string | null, TabContext, string]>([
    [null, ownerOfOrganisation, "profile"],
    ["notifications", personal, "notifications"],
    ["preset", personal, "profile"],
    ["preset", ownerOfOrganisation, "preset"],
    ["workspace-danger", personal, "profile"],
    ["workspace-danger", memberOfOrganisation, "profile"],
    ["no-such-tab", personal, "profile"],
  ])("the address tab %s opens %s's tab %s", (requested, context, expected) => {
    expect(currentTab(availableTabs(SETTINGS_TABS, context), requested).id).toBe(expected);
  });

  it("leaves out a group without tabs", () => {
    expect(groupTabs(availableTabs(SETTINGS_TABS, personal)).map((entry) => entry.group)).toEqual(["Personal", "Account"]);
  });

  it.each<[unknown, string | null]>([
    [{ from: "/project/5" }, "/project/5"],
    [{ from: "/project/5/shotlist" }, "/project/5/shotlist"],
    [{ from: "/" }, null],
    [{ from: 5 }, null],
    [null, null],
    ["/project/5", null],
  ])("navigation state %j leads back to %s", (state, expected) => {
    expect(backToProject(state)).toBe(expected);
  });
});
