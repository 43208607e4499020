import { describe, expect, it } from "vitest";

import { hasLocalPreview, mediaKindOf, mediaTitle, uploadMediaType, uploadPercent } from "../mediaFiles";

describe("mediaKindOf", () => {
  it.each([
    ["audio/mpeg", "song.mp3", "audio"],
    ["", "voice.M4A", "audio"],
    ["image/gif", "loop.bin", "gif"],
    ["", "loop.gif", "gif"],
    ["image/png", "still.png", "image"],
    ["", "still.jpeg", "image"],
    ["video/quicktime", "take.mov", "video"],
    ["", "take.webm", "video"],
    ["application/pdf", "script.pdf", null],
    ["", "notes", null],
  ])("%s %s is %s", (type, name, kind) => {
    expect(mediaKindOf(type, name)).toBe(kind);
  });

  it("checks audio before video, so an .m4a labelled video/mp4 is audio", () => {
    expect(mediaKindOf("video/mp4", "track.m4a")).toBe("audio");
  });
});

describe("uploadMediaType", () => {
  it.each([
    ["", "a.mp3", "audio/mpeg"],
    ["", "a.m4a", "audio/mp4"],
    ["", "a.webm", "video/webm"],
    ["video/quicktime", "a.qt", "video/mp4"],
    ["", "a.MOV", "video/mp4"],
    ["video/webm", "a.webm", "video/webm"],
    ["", "a.xyz", ""],
  ])("%s %s uploads as %s", (type, name, expected) => {
    expect(uploadMediaType(type, name)).toBe(expected);
  });
});

describe("mediaTitle", () => {
  it("keeps an audio file's whole name and drops other files' last extension", () => {
    expect(mediaTitle("Theme v2.final.mp3", "audio")).toBe("Theme v2.final.mp3");
    expect(mediaTitle("Theme v2.final.mp4", "video")).toBe("Theme v2.final");
    expect(mediaTitle(".hidden", "video")).toBe(".hidden");
  });
});

describe("uploadPercent", () => {
  it.each([
    [0, 100, 0],
    [50, 200, 25],
    [999, 1000, 99],
    [1000, 1000, 99],
    [5, 0, 0],
  ])("%d of %d is %d", (loaded, total, percent) => {
    expect(uploadPercent(loaded, total)).toBe(percent);
  });
});

it("a video over 64 MiB gets no local preview; other media always do", () => {
  expect(hasLocalPreview("video", 10 * 1024 * 1024)).toBe(true);
  expect(hasLocalPreview("video", 100 * 1024 * 1024)).toBe(false);
  expect(hasLocalPreview("audio", 100 * 1024 * 1024)).toBe(true);
});
