import { expect, it } from "vitest";

import { pickAllowedFields } from "../pickAllowedFields";

it("keeps listed keys with defined values, nulls included, and never underscore keys", () => {
  const payload = { name: "Ada", email: null, phone: undefined, _meta: { dirty: true }, extra: 1 };
  expect(pickAllowedFields(payload, { label: "user_contacts.insert", allowedKeys: ["name", "email", "phone", "_meta"] })).toEqual({
    name: "Ada",
    email: null,
  });
});
