// A rich document's last saved snapshot, read-only, until the block editor is part of the page.
import type { RichDocContent } from "../model/documentRecords";
import type { InlineItem, RichBlock } from "../model/richBlocks";
import type { DocumentRendererProps } from "./documentRenderers";

function Inline({ items }: { items: InlineItem[] }) {
  return (
    <>
      {items.map((item, index) =>
        typeof item === "string" ? (
          <span key={index}>{item}</span>
        ) : (
          <span
            key={index}
            style={{
              fontWeight: item.styles.bold ? 600 : undefined,
              fontStyle: item.styles.italic ? "italic" : undefined,
              textDecoration:
                [item.styles.underline && "underline", item.styles.strike && "line-through"].filter(Boolean).join(" ") || undefined,
              fontFamily: item.styles.code ? "monospace" : undefined,
            }}
          >
            {item.text}
          </span>
        ),
      )}
    </>
  );
}

function Block({ block }: { block: RichBlock }) {
  switch (block.type) {
    case "heading": {
      const Tag = (["h1", "h2", "h3"] as const)[block.props.level - 1]!;
      return (
        <Tag className="font-semibold">
          <Inline items={block.content} />
        </Tag>
      );
    }
    case "bulletListItem":
    case "numberedListItem":
      return (
        <li>
          <Inline items={block.content} />
          {block.children.length > 0 && (
            <ul className="ml-5 list-disc">
              {block.children.map((child, index) => (
                <Block key={index} block={child} />
              ))}
            </ul>
          )}
        </li>
      );
    case "table":
      return (
        <table className="border-collapse">
          <tbody>
            {block.content.rows.map((row, r) => (
              <tr key={r}>
                {row.cells.map((cell, c) => (
                  <td key={c} className="border border-[var(--border)] px-2 py-1">
                    <Inline items={cell} />
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      );
    case "image":
      return <img src={block.props.url} alt="" className="max-w-full" />;
    default:
      return (
        <p>
          <Inline items={block.content} />
        </p>
      );
  }
}

export default function RichDocumentPreview({ document }: DocumentRendererProps) {
  const blocks = ((document.content as RichDocContent | null)?.blocknote?.blocks ?? []) as RichBlock[];
  return (
    <article data-testid="rich-document-preview" className="mx-auto flex w-full max-w-3xl flex-col gap-3 p-8">
      <h1 className="text-2xl font-semibold">{document.title || "Untitled"}</h1>
      {blocks.length === 0 ? (
        <p className="text-[var(--text-sec)]">This document is empty.</p>
      ) : (
        blocks.map((block, index) => <Block key={index} block={block} />)
      )}
    </article>
  );
}
