import { describe, expect, it } from "vitest";

import { droppedImageAddress } from "../droppedImageAddress";

const parse = (html: string) => new DOMParser().parseFromString(html, "text/html");
const none = { html: "", uriList: "", text: "" };

describe("droppedImageAddress", () => {
  it.each([
    [
      "an image of dropped HTML",
      { ...none, html: '<a href="x"><img src="https://img.example.com/still"></a>' },
      "https://img.example.com/still",
    ],
    [
      "an image of HTML with a relative source, then the list",
      { html: '<img src="/still.png">', uriList: "# comment\n\nhttps://e.com/a.JPG\n", text: "" },
      "https://e.com/a.JPG",
    ],
    ["a listed page that is no picture", { ...none, uriList: "https://e.com/page" }, null],
    ["typed text naming a picture", { ...none, text: "  https://e.com/b.webp  " }, "https://e.com/b.webp"],
    ["a data address", { ...none, text: "data:image/png;base64,AA" }, null],
    ["a file address", { ...none, uriList: "file:///home/a.png" }, null],
    ["nothing", none, null],
  ])("%s", (_case, data, expected) => expect(droppedImageAddress(data, parse)).toBe(expected));
});
