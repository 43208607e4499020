import { describe, expect, it } from "vitest";

import { renderCollaboratorCaret } from "../collaboratorCaret";

describe("collaborators' carets", () => {
  it("names a collaborator as text and hides the user's own carets from other tabs", () => {
    const other = renderCollaboratorCaret({ id: "u2", name: "<img src=x onerror=alert(1)>", color: "#E94740" }, "u1");
    expect(other.hidden).toBe(false);
    expect(other.querySelector(".collaboration-carets__label")?.textContent).toBe("<img src=x onerror=alert(1)>");
    expect(other.querySelector("img")).toBeNull();
    expect(renderCollaboratorCaret({ id: "u1", name: "Me", color: "#4A90A4" }, "u1").hidden).toBe(true);
  });
});
