// An assistant answer drawn from its small markup as elements; links open outside the app.
import { Fragment, useMemo } from "react";

import { openExternal } from "@/lib/desktop/externalLinks";
import { parseMiniMarkup, type Inline } from "../model/miniMarkup";

function InlineContent({ content }: { content: Inline[] }) {
  return (
    <>
      {content.map((part, index) => {
        if (part.kind === "text") return <Fragment key={index}>{part.text}</Fragment>;
        if (part.kind === "bold") return <strong key={index}>{part.text}</strong>;
        return (
          <a
            key={index}
            href={part.href}
            target="_blank"
            rel="noopener noreferrer"
            className="underline"
            onClick={(event) => {
              event.preventDefault();
              openExternal(part.href);
            }}
          >
            {part.label}
          </a>
        );
      })}
    </>
  );
}

export function AssistantMarkup({ text }: { text: string }) {
  const blocks = useMemo(() => parseMiniMarkup(text), [text]);
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 8 }}>
      {blocks.map((block, index) => {
        if (block.kind === "paragraph") {
          return (
            <p key={index}>
              <InlineContent content={block.content} />
            </p>
          );
        }
        const List = block.kind === "ordered" ? "ol" : "ul";
        return (
          <List key={index} style={{ paddingLeft: 20, listStyle: block.kind === "ordered" ? "decimal" : "disc" }}>
            {block.items.map((item, itemIndex) => (
              <li key={itemIndex}>
                <InlineContent content={item} />
              </li>
            ))}
          </List>
        );
      })}
    </div>
  );
}
