import { describe, expect, it } from "vitest";

import { checkDocumentFile, checkRichDocumentAsset } from "../documentFiles";

const file = (name: string, type: string) => new File(["x"], name, { type });

describe("document file checks", () => {
  it.each([
    ["Plan.PNG", "image/png", null],
    ["scan.pdf", "application/pdf", null],
    ["photo.webp", "image/webp", "Only PNG, JPEG, and PDF files are allowed."],
    ["photo.jpg", "image/pjpeg", "Invalid file type."],
  ])("%s (%s)", (name, type, message) => {
    const check = () => checkDocumentFile(file(name, type));
    if (message) expect(check).toThrow(message);
    else expect(check).not.toThrow();
  });

  it.each([
    ["voice.mp4", "audio/mp4", true],
    ["clip.mov", "video/mp4", false],
    ["clip.MOV", "VIDEO/QUICKTIME", true],
    ["notes.txt", "text/plain", false],
  ])("rich asset %s (%s) accepted: %s", (name, type, accepted) => {
    const check = () => checkRichDocumentAsset(file(name, type));
    if (accepted) expect(check).not.toThrow();
    else expect(check).toThrow(/^Unsupported document upload type\./);
  });
});
