// Build step of the design lab's switch: compiles both of its settings into the page, and refuses
// a release build that switches it on. Only the test command's build (REELMARK_PAGE_BUILD=test)
// may carry the lab; the development server may always.
import { LAB_SETTING_NAMES, isLabSwitchedOn, type LabSettings } from "../src/features/lab/model/labGate.ts";

export const TEST_PAGE_BUILD = "test";

export function labBuildRefusal(settings: LabSettings, pageBuild: string | undefined): string | null {
  if (!isLabSwitchedOn(settings) || pageBuild === TEST_PAGE_BUILD) return null;
  const on = LAB_SETTING_NAMES.filter((name) => settings[name] !== undefined && settings[name] !== "");
  return `the design lab is switched on (${on.join(", ")}) in a release build; only the test command's build (REELMARK_PAGE_BUILD=${TEST_PAGE_BUILD}) may switch it on`;
}

/** The alias has no VITE_ prefix, so the build compiles it in by hand. */
export function labDefines(settings: LabSettings): Record<string, string> {
  return { "import.meta.env.NEXT_PUBLIC_LAB_ENABLED": JSON.stringify(settings.NEXT_PUBLIC_LAB_ENABLED ?? "") };
}
