// Build step of the design lab's switch: compiles the switch's state into the page as a constant
// (so a build without the lab carries none of its pages), and refuses a release build that
// switches it on. Only the test command's build (REELMARK_PAGE_BUILD=test)
// may carry the lab; the development server may always.
import { LAB_SETTING_NAMES, isLabSwitchedOn, type LabSettings } from "../src/features/lab/model/labGate.ts";

export const TEST_PAGE_BUILD = "test";

export function labBuildRefusal(settings: LabSettings, pageBuild: string | undefined): string | null {
  if (!isLabSwitchedOn(settings) || pageBuild === TEST_PAGE_BUILD) return null;
  const on = LAB_SETTING_NAMES.filter((name) => settings[name] !== undefined && settings[name] !== "");
  return `the design lab is switched on (${on.join(", ")}) in a release build; only the test command's build (REELMARK_PAGE_BUILD=${TEST_PAGE_BUILD}) may switch it on`;
}

export function labDefines(settings: LabSettings): Record<string, string> {
  return { "import.meta.env.LAB_ENABLED": JSON.stringify(isLabSwitchedOn(settings)) };
}
