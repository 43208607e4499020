import { describe, expect, it } from "vitest";

import { ownTitleImagePath, titleImageExtension } from "../titleImage";
import { DEFAULT_TITLE_PAGE, hasTitlePageContent, normalizeTitlePage } from "../titlePage";

const USER = "3f2b8c1e-0000-4000-8000-000000000001";
const UUID = "0b9d7f52-1c3e-4a5b-8c6d-7e8f9a0b1c2d";
const BASE = "https://backend.example/storage/v1/object/public/project-covers";

describe("title page", () => {
  it("opens an older record's single writer as the list of writers", () => {
    expect(normalizeTitlePage({ author: "A. Writer" })).toEqual({ ...DEFAULT_TITLE_PAGE, authors: ["A. Writer"] });
    expect(normalizeTitlePage({ authors: [], author: "A. Writer", title: "T" })).toMatchObject({ title: "T", authors: ["A. Writer"] });
    expect(normalizeTitlePage({ authors: ["B", "C"], author: "A" }).authors).toEqual(["B", "C"]);
  });

  it.each([null, undefined, "text", 42, {}])("gives %j the defaults", (data) => {
    expect(normalizeTitlePage(data)).toEqual(DEFAULT_TITLE_PAGE);
  });

  it.each<[unknown, boolean]>([
    [null, false],
    [DEFAULT_TITLE_PAGE, false],
    [{ ...DEFAULT_TITLE_PAGE, image: `${BASE}/${USER}/script-title/${UUID}.png` }, false],
    [{ title: "  " }, false],
    [{ title: "Night Shift" }, true],
    [{ rightContact: "Agent" }, true],
    [{ authors: ["", " B "] }, true],
    [{ author: "Old" }, true],
  ])("%j has content: %s", (data, expected) => {
    expect(hasTitlePageContent(data)).toBe(expected);
  });

  it.each([
    [{ type: "image/webp", name: "a.png" }, "webp"],
    [{ type: "image/jpeg", name: "a" }, "jpg"],
    [{ type: "", name: "Poster.TIFF" }, "tiff"],
    [{ type: "", name: "tiff" }, "png"],
    [{ type: "", name: "a.not-an-ext" }, "png"],
  ])("names the extension of %j %s", (file, expected) => {
    expect(titleImageExtension(file)).toBe(expected);
  });

  it.each<[string | null, string | null]>([
    [`${BASE}/${USER}/script-title/${UUID}.png?t=1700000000000`, `${USER}/script-title/${UUID}.png`],
    [`${BASE}/other-user/script-title/${UUID}.png`, null],
    [`${BASE}/${USER}/covers/${UUID}.png`, null],
    [`${BASE}/${USER}/script-title/not-a-uuid.png`, null],
    [`https://backend.example/storage/v1/object/public/avatars/${USER}/script-title/${UUID}.png`, null],
    [`ftp://backend.example/storage/v1/object/public/project-covers/${USER}/script-title/${UUID}.png`, null],
    ["not an address", null],
    [null, null],
  ])("takes %j for the user's own title image %j", (address, expected) => {
    expect(ownTitleImagePath(address, USER)).toBe(expected);
  });
});
