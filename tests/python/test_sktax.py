"""The Python module sktax against the sktax program: the same results as `sktax calc --json`
and `sktax batch`, the same one-line refusals, and calculate_many in order on any thread count."""

import json
import math
import os
import subprocess
import sys

import pytest

import sktax

SOURCE = os.environ["SK_SOURCE_DIR"]
SKTAX = os.environ["SK_SKTAX"]
EXAMPLES = ["single-first-home", "couple-children", "coupled-sch2", "newcomer-183",
            "senior-medical", "graduate-rc360", "farmer-t1237"]


def example(name):
    with open(os.path.join(SOURCE, "examples", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def generated(count, seed, extreme=False):
    args = [sys.executable, os.path.join(SOURCE, "scripts", "generate-returns.py"),
            "--count", str(count), "--seed", str(seed)]
    if extreme:
        args.append("--extreme")
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def calc_json(ret, tmp_path):
    path = tmp_path / "return.json"
    path.write_text(json.dumps(ret), encoding="utf-8")
    run = subprocess.run([SKTAX, "calc", str(path), "--json"], capture_output=True, text=True)
    return run, str(path)


@pytest.mark.parametrize("name", EXAMPLES)
def test_result_is_the_calc_json_document(name, tmp_path):
    ret = example(name)
    run, _ = calc_json(ret, tmp_path)
    assert run.returncode == 0, run.stderr
    assert sktax.calculate(ret) == json.loads(run.stdout)


def test_generated_returns_give_what_calc_gives_or_its_refusal(tmp_path):
    returns = generated(25, 5) + generated(10, 6, extreme=True)
    for ret in returns:
        run, path = calc_json(ret, tmp_path)
        if run.returncode == 0:
            assert sktax.calculate(ret) == json.loads(run.stdout)
        else:
            with pytest.raises(sktax.RefusedReturn) as refused:
                sktax.calculate(ret)
            assert "sktax: %s: %s" % (path, refused.value) == run.stderr.strip()


def test_numbers_keep_their_kind_as_json_reads_them():
    result = sktax.calculate(example("single-first-home"))
    sk428 = result["taxpayer"]["forms"]["SK428"]
    assert type(sk428["fld_base_amount"]) is int
    assert type(sk428["fld_rate"]) is float
    assert list(result) == ["taxpayer"], "no spouse in a single return"


REFUSED = [
    ("wrongType", {"federal": {"netIncome": "53225"}}, "$.federal.netIncome: expected a number"),
    ("unknownKey", {"federal": {"netIncom": 1}}, "$.federal.netIncom: "),
    ("unknownField", {"forms": {"SK428": {"fld_nope": 1}}}, "$.forms.SK428.fld_nope: "),
    ("notFinite", {"federal": {"netIncome": math.inf}}, "$.federal.netIncome: expected a finite number"),
    ("notANumber", {"federal": {"taxableIncome": math.nan}}, "$.federal.taxableIncome: expected a finite number"),
    ("keyNotAString", {"federal": {1: 2}}, "$.federal: a key is not a string: 1"),
    ("notJson", {"dependants": [{"firstName": {"a", "b"}}]}, "$.dependants[0].firstName: a set is not a JSON value"),
    ("hugeInteger", {"residenceDays": 10 ** 400}, "$.residenceDays: the number is too large"),
    ("beyondTheLimit", {"federal": {"netIncome": 2e12}}, "$.federal.netIncome: "),
]


@pytest.mark.parametrize("ret, message", [(r, m) for _, r, m in REFUSED], ids=[n for n, _, _ in REFUSED])
def test_refused_return_raises_one_line_with_its_path(ret, message):
    with pytest.raises(sktax.RefusedReturn) as refused:
        sktax.calculate(ret)
    text = str(refused.value)
    assert text.startswith(message)
    assert "\n" not in text and ".json" not in text
    assert isinstance(refused.value, ValueError)


def test_not_a_dict_is_refused():
    with pytest.raises(sktax.RefusedReturn,
                       match=r"^\$: expected an object \(a dict\) or a return file's text, found a list$"):
        sktax.calculate([1, 2])


def test_a_return_files_text_is_read_as_sktax_reads_the_file(tmp_path):
    returns = generated(40, 13)
    lines = [json.dumps(r) for r in returns]
    as_dicts = list(sktax.calculate_many(returns, jobs=3))
    assert list(sktax.calculate_many(lines, jobs=3)) == as_dicts
    assert list(sktax.calculate_many((l.encode() for l in lines), jobs=2)) == as_dicts
    assert sktax.calculate(lines[0]) == as_dicts[0]
    # A JSON Lines file as it stands, line ends and all.
    path = tmp_path / "returns.jsonl"
    path.write_text("".join(l + "\n" for l in lines), encoding="utf-8")
    with open(path, encoding="utf-8") as f:
        assert list(sktax.calculate_many(f)) == as_dicts


@pytest.mark.parametrize("text, message", [
    ('{"federal": {"netIncome": 1,}}', r"^\$\.federal: line 1, column 29: "),
    ("", r"^\$: the file is empty$"),
    ("{" + " " * (4 * 1024 * 1024) + "}", r"^\$: the file is larger than 4194304 bytes$"),
], ids=["syntax", "empty", "tooLarge"])
def test_a_text_is_refused_as_sktax_refuses_the_file(text, message):
    with pytest.raises(sktax.RefusedReturn, match=message):
        sktax.calculate(text)
    (got,) = sktax.calculate_many([text.encode()])
    assert isinstance(got, sktax.RefusedReturn)


def mixed():
    returns = generated(300, 21)
    for i in range(0, len(returns), 37):
        returns.insert(i, {"federal": {"netIncome": "x"}})
    return returns


@pytest.mark.parametrize("jobs", [1, 3, 16])
def test_calculate_many_yields_in_order_results_and_refusals(jobs):
    returns = mixed()
    # A generator: calculate_many takes the returns as they come.
    out = list(sktax.calculate_many((r for r in returns), jobs=jobs))
    assert len(out) == len(returns)
    for ret, got in zip(returns, out):
        try:
            expected = sktax.calculate(ret)
        except sktax.RefusedReturn as e:
            assert isinstance(got, sktax.RefusedReturn), "a refusal is yielded, not raised"
            assert str(got) == str(e)
        else:
            assert got == expected


def test_calculate_many_equals_sktax_batch(tmp_path):
    returns = mixed()[:200]
    path = tmp_path / "in.jsonl"
    path.write_text("".join(json.dumps(r) + "\n" for r in returns), encoding="utf-8")
    run = subprocess.run([SKTAX, "batch", str(path)], capture_output=True, text=True)
    assert run.returncode == 3, run.stderr
    lines = [json.loads(line) for line in run.stdout.splitlines()]
    for line, got in zip(lines, sktax.calculate_many(returns)):
        if "error" in line:
            assert line["error"] == "%s:%d: %s" % (path, line["id"], got)
        else:
            assert line["result"] == got


def test_calculate_many_refuses_no_threads():
    with pytest.raises(ValueError):
        sktax.calculate_many([], jobs=0)
    assert list(sktax.calculate_many([])) == []


def test_what_the_iterable_raises_comes_after_the_returns_before_it():
    returns = generated(150, 5)

    def source():
        yield from returns
        raise KeyError("the source ran dry")

    got = []
    with pytest.raises(KeyError, match="the source ran dry"):
        for result in sktax.calculate_many(source(), jobs=2):
            got.append(result)
    assert got == [sktax.calculate(r) for r in returns]


def test_calculate_many_left_half_way_lets_go_of_its_threads():
    results = sktax.calculate_many(generated(400, 9), jobs=4)
    first = next(results)
    assert "taxpayer" in first
    del results  # a group is being calculated; its threads are waited for, not cut off
    assert list(sktax.calculate_many(generated(3, 9), jobs=4)) == [sktax.calculate(r) for r in generated(3, 9)]
