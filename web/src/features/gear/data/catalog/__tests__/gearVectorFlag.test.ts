import { afterEach, describe, expect, it } from "vitest";

import { isGearVectorMatchOn } from "../gearVectorFlag";

afterEach(() => {
  window.localStorage.clear();
  window.history.replaceState(null, "", "/");
});

describe("isGearVectorMatchOn", () => {
  it.each([
    [null, "", false],
    ["true", "", true],
    ["false", "?gear_vector_match=1", false],
    [null, "?gear_vector_match=1", true],
    [null, "?gear_vector_match=0", false],
  ])("override %s with address %j reads %s", (stored, search, on) => {
    if (stored !== null) window.localStorage.setItem("ff:gear-vector-match", stored);
    window.history.replaceState(null, "", `/project/p1/gear${search}`);
    expect(isGearVectorMatchOn()).toBe(on);
  });
});
