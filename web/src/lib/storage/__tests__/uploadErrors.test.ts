import { describe, expect, it } from "vitest";

import { isAssetTooLargeError, sizeMessage, toUploadError } from "../uploadErrors";

describe("upload errors", () => {
  it("names the file and its size with one decimal", () => {
    expect(sizeMessage("plan.pdf", 22_020_096)).toBe('"plan.pdf" is 21.0 MB. Files must be 20 MB or smaller.');
  });

  it.each([
    [{ status: 413 }, true],
    [{ statusCode: "413" }, true],
    [{ message: "Payload Too Large" }, true],
    [{ message: "The object exceeded the maximum allowed size" }, true],
    [{ status: "413" }, false],
    ["413", false],
    [null, false],
  ])("%o is too large: %s", (error, expected) => {
    expect(isAssetTooLargeError(error)).toBe(expected);
  });

  it("keeps other errors and words unknown failures", () => {
    const failure = new Error("row-level security");
    expect(toUploadError(failure, "a", 1)).toBe(failure);
    expect(toUploadError("nope", "a", 1).message).toBe("Upload failed.");
    expect(toUploadError({ statusCode: 413 }, "a.png", 1_048_576).message).toBe('"a.png" is 1.0 MB. Files must be 20 MB or smaller.');
  });
});
