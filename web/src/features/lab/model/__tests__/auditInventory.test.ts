import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";

import { AUDIT_SECTIONS, REGISTERED_ICON_NAMES } from "../auditInventory";

const src = `${resolve(__dirname, "../../../..")}/`;
const MODULE_FORMS = [".ts", ".tsx", "/index.ts", "/index.tsx"];

describe("the audit inventory", () => {
  it("lists nineteen sections with unique ids and 77 icon names", () => {
    expect(AUDIT_SECTIONS).toHaveLength(19);
    expect(new Set(AUDIT_SECTIONS.map((section) => section.id)).size).toBe(19);
    expect(REGISTERED_ICON_NAMES).toHaveLength(77);
  });

  it.each(AUDIT_SECTIONS.flatMap((section) => section.sources.map((source) => [section.id, source])))(
    "%s names a module that exists: %s",
    (_, source) => {
      expect(MODULE_FORMS.some((form) => existsSync(`${src}${source}${form}`))).toBe(true);
    },
  );
});
