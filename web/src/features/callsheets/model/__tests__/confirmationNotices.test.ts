import { describe, expect, it } from "vitest";

import { confirmationStep } from "../confirmationNotices";
import type { CallsheetEmailRecipient } from "../shareLinks";

const recipient = (id: string, confirmed: boolean): CallsheetEmailRecipient => ({
  id,
  share_link_id: "l",
  recipient_email: `${id}@example.com`,
  sent_at: "2031-03-04T10:00:00Z",
  first_opened_at: null,
  confirmed_at: confirmed ? "2031-03-04T11:00:00Z" : null,
});

describe("confirmationStep", () => {
  it("announces a confirmation that arrives while the list is watched exactly once, and none from before", () => {
    const lists = [
      [],
      [recipient("early", true), recipient("gia", false)],
      [recipient("early", true), recipient("gia", true)],
      [recipient("early", true), recipient("gia", true)],
    ];
    let known: ReadonlySet<string> | null = null;
    const announced = lists.map((list) => {
      const step = confirmationStep(known, list);
      known = step.known;
      return step.announce.map((entry) => entry.id);
    });
    expect(announced).toEqual([[], [], ["gia"], []]);
  });
});
