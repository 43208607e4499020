// The words of a comment marker's badge.
const comments = (count: number) => `${count} ${count === 1 ? "comment" : "comments"}`;

export const markerTitle = (count: number) => `${comments(count)} on this block`;

export const markerLabel = (count: number, blockIndex: number) => `Open ${comments(count)} on element ${blockIndex}`;
