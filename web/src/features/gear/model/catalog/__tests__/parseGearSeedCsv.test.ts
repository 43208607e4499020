import { describe, expect, it } from "vitest";

import { parseGearSeedCsv } from "../parseGearSeedCsv";

describe("parseGearSeedCsv", () => {
  it.each([
    ["", []],
    ["name,category", []],
    ["name,category\n\n  \n", []],
    [
      "name,category\r\nARRI Alexa Mini, camera \r\n\r\nSkyPanel S60,lighting",
      [
        { name: "ARRI Alexa Mini", category: "camera" },
        { name: "SkyPanel S60", category: "lighting" },
      ],
    ],
    ['name,notes,category\nC-Stand,"Turtle base, 40"" arm",grip', [{ name: "C-Stand", notes: 'Turtle base, 40" arm', category: "grip" }]],
    ["name,category,weight_kg\nTube,,\n,,\nBox,grip,2,extra,fields", [{ name: "Tube" }, { name: "Box", category: "grip", weight_kg: "2" }]],
  ])("reads %j", (text, records) => {
    expect(parseGearSeedCsv(text)).toEqual(records);
  });
});
