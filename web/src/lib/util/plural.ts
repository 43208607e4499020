// A count with its noun: "1 shot", "3 shots".

export const plural = (count: number, word: string, many = `${word}s`) => `${count} ${count === 1 ? word : many}`;
