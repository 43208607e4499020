import { describe, expect, it } from "vitest";

import { labBuildRefusal, labDefines } from "../labSwitch.ts";

describe("the design lab's build switch", () => {
  it.each([
    [{}, undefined, false],
    [{ VITE_LAB_ENABLED: "true" }, undefined, true],
    [{ NEXT_PUBLIC_LAB_ENABLED: "1" }, "release", true],
    [{ VITE_LAB_ENABLED: "true" }, "test", false],
    [{ NEXT_PUBLIC_LAB_ENABLED: "1" }, "test", false],
    // Values that leave the lab off are no reason to refuse.
    [{ VITE_LAB_ENABLED: "True", NEXT_PUBLIC_LAB_ENABLED: "yes" }, undefined, false],
  ])("settings %o in page build %s: refused %s", (settings, pageBuild, refused) => {
    expect(labBuildRefusal(settings, pageBuild) !== null).toBe(refused);
  });

  it("names the settings that switch it on", () => {
    expect(labBuildRefusal({ VITE_LAB_ENABLED: "", NEXT_PUBLIC_LAB_ENABLED: "1" }, undefined)).toMatch(
      /^the design lab is switched on \(NEXT_PUBLIC_LAB_ENABLED\) in a release build/,
    );
  });

  it("compiles the switch's state in as a constant", () => {
    expect(labDefines({})).toEqual({ "import.meta.env.LAB_ENABLED": "false" });
    expect(labDefines({ VITE_LAB_ENABLED: "True", NEXT_PUBLIC_LAB_ENABLED: "1" })).toEqual({ "import.meta.env.LAB_ENABLED": "true" });
  });
});
